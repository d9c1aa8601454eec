/*
 * Loads the searched columns of a catalog into memory once and answers each search from there.
 * Records, start flags and cell positions are parallel lists, so one row index serves them all.
 * The typed text is folded in the same way as the cells, which lets plain byte comparison do the
 * matching.
 */
#include "catalogs/catalog_search.h"

#include "text/text.h"

#include <numeric>

namespace quorvane::catalogs {
namespace {

/// What text::folded makes of each stored byte.
const std::string& foldedBytes() {
    // Built on first use. Indexing by byte works only while folding keeps one byte for each byte.
    static const std::string folded = [] {
        std::string bytes(256, '\0');
        std::iota(bytes.begin(), bytes.end(), '\0');
        return text::toStored(text::folded(text::fromStored(bytes)));
    }();
    return folded;
}

void appendFolded(std::string& joined, std::string_view cell) {
    const std::string& folded = foldedBytes();
    // Where char is signed, an accented letter would be a negative index without the cast.
    for (const char byte : cell)
        joined += folded[static_cast<unsigned char>(byte)];
}

bool passes(const table::Filter& filter, const table::RowView& row) {
    return !filter || filter(row);
}

} // namespace

CatalogSearch::CatalogSearch(const table::Table& catalog, const std::vector<table::Column>& columns, const Scope& scope)
    : columns_(columns.size()) {
    catalog.scanWithDeleted([&](const table::RowView& row) {
        // Leaving before anything is appended keeps the parallel lists in step.
        if (!passes(scope.always, row))
            return;
        records_.push_back(row.record());
        reachedAtStart_.push_back(passes(scope.atStart, row));
        if (passes(scope.atOpening, row))
            atOpening_.push_back(row.record());
        for (std::size_t field = 0; field < columns.size(); ++field) {
            Texts& texts = columns_[field];
            appendFolded(texts.joined, row.text(columns[field]));
            texts.joined += '\n';
            // The end of this cell is also the start of the next, so there is one more start than
            // there are rows.
            texts.starts.push_back(static_cast<std::uint32_t>(texts.joined.size()));
        }
    });
}

CatalogSearch::Records CatalogSearch::find(std::size_t field, const QString& typed, Position position) const {
    const std::string sought = text::toStored(text::folded(typed.trimmed()));
    // A blank text returns the rows that `atStart` excludes as well.
    if (sought.empty())
        return records_;
    return position == Position::AtStart ? beginningWith(columns_[field], sought) : containing(columns_[field], sought);
}

CatalogSearch::Records CatalogSearch::beginningWith(const Texts& texts, std::string_view sought) const {
    Records found;
    for (std::size_t row = 0; row < records_.size(); ++row) {
        // The view runs on into later cells, but the line feed stops a match from crossing over.
        if (reachedAtStart_[row] && std::string_view(texts.joined).substr(texts.starts[row]).starts_with(sought))
            found.push_back(records_[row]);
    }
    return found;
}

/// One search through the whole column is far quicker than one for each cell.
CatalogSearch::Records CatalogSearch::containing(const Texts& texts, std::string_view sought) const {
    Records found;
    std::size_t row = 0;
    // After a hit the search resumes at the next cell, so a row is found once. With "ANA\nJUAN\n"
    // the starts are 0, 4 and 9: "AN" is found at 0 in row 0, then from 4 at 6 in row 1, and from
    // 9 no more.
    for (auto at = texts.joined.find(sought); at != std::string::npos;
         at = texts.joined.find(sought, texts.starts[++row])) {
        while (texts.starts[row + 1] <= at)
            ++row;
        found.push_back(records_[row]);
    }
    return found;
}

} // namespace quorvane::catalogs
