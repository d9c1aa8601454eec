/*
 * Feeds a Grid from table rows in one of two modes: with a cursor, records_ holds a stretch of the
 * list that moved() lengthens at either end; without one, it holds the caller's whole list. Only
 * record numbers are kept there, and cached() reads the rows as their cells are asked for. walk()
 * moves the one shared cursor, so its position afterwards is not the current row, and it has to be
 * placed anew before it is read.
 */
#include "forms/row_grid.h"

#include "text/text.h"

#include <algorithm>

namespace quorvane::forms {
namespace {

/// Rows walked at a time, and how close to an end of the stretch the clerk may come before it grows.
constexpr int stride = 200;
constexpr int margin = 60;

std::vector<Grid::Heading> headingsOf(const std::vector<RowGrid::Field>& fields) {
    std::vector<Grid::Heading> headings;
    headings.reserve(fields.size());
    for (const auto& field : fields)
        headings.push_back(field.heading);
    return headings;
}

QString shown(const table::RowView& row, const table::Column& column) {
    if (column.type() == table::Type::Logical)
        return row.logical(column) ? "Sí" : "No";
    return text::trimmed(row, column);
}

// A column of width 120 gets 40, one of width 12 keeps 12, and a date gets 9 whatever its own
// width.
int naturalWidth(const table::Column& column) {
    return column.type() == table::Type::Date ? 9 : std::min(static_cast<int>(column.width()), 40);
}

} // namespace

RowGrid::Field::Field(const QString& heading, const table::Column& column, int width)
    : Field(
          heading, [column](const table::RowView& row) { return shown(row, column); },
          width > 0 ? width : naturalWidth(column),
          column.type() == table::Type::Number ? Qt::AlignRight : Qt::AlignLeft) {}

RowGrid::Field::Field(const QString& heading, std::function<QString(const table::RowView&)> text, int width,
                      Qt::Alignment alignment)
    : heading{heading, width, alignment}, text(std::move(text)) {}

RowGrid::RowGrid(Screen& owner, const Options& options)
    : Grid(owner, {headingsOf(options.fields), options.lines, options.tip}), fields_(options.fields) {}

void RowGrid::list(const table::Table& table, table::Cursor cursor) {
    table_ = table;
    cursor_ = std::move(cursor);
    first();
}

void RowGrid::list(const table::Table& table, std::vector<table::RecordNumber> records) {
    table_ = table;
    // Having no cursor is what tells the other methods that the list is complete and must not
    // grow.
    cursor_.reset();
    records_ = std::move(records);
    listRecords();
}

std::optional<table::Row> RowGrid::current() const {
    return currentRow() < 0 ? std::nullopt : std::optional(table_->read(currentRecord()));
}

table::RecordNumber RowGrid::currentRecord() const {
    return currentRow() < 0 ? 0 : records_[currentRow()];
}

bool RowGrid::goTo(table::RecordNumber record) {
    if (cursor_) {
        // A jump reaches any row; only one that the cursor also finds by walking belongs to the list.
        if (!cursor_->goTo(record))
            return false;
        cursor_->previous();
        if (!cursor_->next() || cursor_->record() != record)
            return false;
        listAround();
        return true;
    }
    const auto found = std::ranges::find(records_, record);
    if (found == records_.end())
        return false;
    cache_.clear();
    // The row may already be the current one, and then selecting it would not repaint the rows
    // whose cached copies were just dropped.
    viewport()->update();
    setCurrentRow(static_cast<int>(found - records_.begin()));
    return true;
}

void RowGrid::refresh() {
    // Taken before goTo(), which may renumber the rows. With row 230 current and 225 at the top,
    // line is 5; if the record then lands at row 200, the grid scrolls to 195.
    const int line = currentRow() - rowAt(0);
    if (currentRow() >= 0 && goTo(currentRecord()))
        scrollTo(model()->index(std::max(currentRow() - line, 0), std::max(columnAt(0), 0)), PositionAtTop);
    else
        first();
}

void RowGrid::first() {
    if (!cursor_)
        return Grid::first();
    cursor_->first();
    listAround();
}

void RowGrid::last() {
    if (!cursor_)
        return Grid::last();
    cursor_->last();
    listAround();
}

void RowGrid::listAround() {
    std::vector<table::RecordNumber> stretch;
    int position = -1;
    // A record of 0 means that the cursor shows nothing: the stretch stays empty and position
    // stays -1, which gives an invalid index and so no current row.
    if (const table::RecordNumber centre = cursor_->record(); centre != 0) {
        stretch = walk(centre, &table::Cursor::previous);
        std::ranges::reverse(stretch);
        position = static_cast<int>(stretch.size());
        stretch.push_back(centre);
        std::ranges::copy(walk(centre, &table::Cursor::next), std::back_inserter(stretch));
    }
    records_ = std::move(stretch);
    listRecords();
    setCurrentIndex(model()->index(position, 0));
    scrollTo(currentIndex(), PositionAtCenter);
}

void RowGrid::listRecords() {
    cache_.clear();
    // The callback looks records_ up at each call, so rows that moved() adds later need no new
    // listing.
    Grid::list(static_cast<int>(records_.size()),
               [this](int row, int column) { return fields_[column].text(cached(records_[row])); });
}

void RowGrid::moved() {
    if (!cursor_ || records_.empty())
        return;
    const int top = std::max(rowAt(0), 0);
    if (std::min(top, currentRow()) < margin) {
        const auto before = walk(records_.front(), &table::Cursor::previous);
        // walk() gives the nearest row first, so rows c, b, a found going back from d are inserted
        // in reverse, as a, b, c.
        records_.insert(records_.begin(), before.rbegin(), before.rend());
        grew(static_cast<int>(before.size()), 0);
    }
    // With 401 rows held, reaching row 341 fetches more.
    if (std::max(top, currentRow()) >= count() - margin) {
        const auto after = walk(records_.back(), &table::Cursor::next);
        records_.insert(records_.end(), after.begin(), after.end());
        grew(0, static_cast<int>(after.size()));
    }
}

// Gives at most 200 records, without `from` itself, and fewer where the list ends; none if the
// cursor cannot go to `from`.
std::vector<table::RecordNumber> RowGrid::walk(table::RecordNumber from, bool (table::Cursor::*step)()) {
    std::vector<table::RecordNumber> found;
    if (cursor_->goTo(from))
        while (found.size() < stride && (*cursor_.*step)())
            found.push_back(cursor_->record());
    return found;
}

// The reference holds only until the cache is emptied, which the next call may do when 200 rows
// are in it.
const table::Row& RowGrid::cached(table::RecordNumber record) {
    if (const auto found = cache_.find(record); found != cache_.end())
        return found->second;
    if (cache_.size() >= stride)
        cache_.clear();
    return cache_.emplace(record, table_->read(record)).first->second;
}

} // namespace quorvane::forms
