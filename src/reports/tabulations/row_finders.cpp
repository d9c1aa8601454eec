/*
 * Holds the rows of a running count in a multimap and leads each death to its row. The cause
 * finder fills the map when it is made and then only searches it, while the district finder adds
 * rows as deaths arrive. Both hand out pointers into the map, which stay valid because a multimap
 * does not move its elements and nothing here erases them.
 */
#include "reports/tabulations/row_finders.h"

#include "reports/icd10/chapters.h"

namespace quorvane::reports {

RowFinder::Line* RowFinder::lineOf(std::string_view key) {
    // `lower_bound` gives the first of several rows with one key, which `find` does not promise.
    // For an absent key it gives the next greater one, hence the comparison.
    const auto first = lines_.lower_bound(key);
    return first != lines_.end() && first->first == key ? &first->second : nullptr;
}

RowFinder::Line* RowFinder::add(std::string_view key, output::Row labels) {
    return &lines_.emplace(key, Line{std::move(labels), std::vector<qint64>(counts_)})->second;
}

CauseRowFinder::CauseRowFinder(const site::Site& site, RowList list, std::size_t counts)
    : RowFinder(list.columns, counts), list_(std::move(list)) {
    // An office's own list may have further columns, or other widths, than the one that is delivered.
    const auto rows = table::Table::open(site.crutadata() / list_.table->file(), site.files());
    const table::Column key = rows.layout().column(list_.key.toStdString());
    const table::Column chapter = list_.chapter.empty() ? table::Column() : rows.layout().column("capi_cod");
    // One entry for each column of the list, in its order. A column that the office's table lacks
    // stays as an empty entry and gives a blank label, so the later labels keep their places.
    std::vector<std::optional<table::Column>> sources;
    for (const output::Column& column : list_.columns)
        sources.push_back(rows.layout().findColumn(column.name.toStdString()));

    rows.scan([&](const table::RowView& row) {
        if (chapter && row.text(chapter) != list_.chapter)
            return;
        output::Row labels;
        for (const auto& source : sources)
            labels.emplace_back(source ? text::of(row, *source) : QString());
        add(row.text(key), std::move(labels));
    });
}

RowFinder::Line* CauseRowFinder::find(const table::RowView& death) {
    const std::string_view cause = death.raw(site::defunciones.cd63caubas);
    const std::string_view sex = death.raw(site::defunciones.da31sexo);
    // Sex and cause are packed into one number, a byte each: sex "1" with cause "I219" gives
    // 0x3149323139. The 64 bits have room for seven bytes of cause beside the sex.
    std::uint64_t bytes = static_cast<unsigned char>(sex.front());
    for (const unsigned char byte : cause)
        bytes = bytes << 8 | byte;
    const auto [known, isNew] = found_.try_emplace(bytes);
    // Null is a result worth keeping too, so `isNew` decides, not the pointer.
    if (isNew)
        known->second = seek(table::trimRight(cause), sex);
    return known->second;
}

RowFinder::Line* CauseRowFinder::seek(std::string_view cause, std::string_view sex) {
    if (!list_.chapter.empty()) {
        const Chapter* chapter = chapterOf(cause);
        if (!chapter || chapter->key != list_.chapter)
            return nullptr;
    }
    const std::string_view key = list_.keyOf(cause, sex);
    return key.empty() ? nullptr : lineOf(key);
}

DistrictRowFinder::DistrictRowFinder(const site::Site& site, const PlaceColumns& basis, Naming naming,
                                     std::size_t counts)
    : RowFinder(districtColumns(), counts), places_(site), basis_(basis), naming_(naming) {}

RowFinder::Line* DistrictRowFinder::find(const table::RowView& death) {
    const auto& [dpto, prov, dist] = basis_;
    // The map sorts by this key, so the lines stand by department, then province, then district.
    const std::string key = std::string(death.raw(dpto)).append(death.raw(prov)).append(death.raw(dist));
    if (Line* line = lineOf(key))
        return line;
    return add(key,
               districtCells(places_, text::of(death, dpto), text::of(death, prov), text::of(death, dist), naming_));
}

} // namespace quorvane::reports
