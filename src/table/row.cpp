/*
 * Gives a row its own layout, bytes and memo texts, and checks and converts the values written
 * into its cells. The setters turn a value into its stored text and hand it to put(), which writes
 * it into ownBytes_; memo texts go to ownMemos_ instead, by column offset. The inherited view
 * holds bare pointers, so construction, move and assignment must end with pointAtOwn(), or reads
 * would go to another row's memory.
 */
#include "table/row.h"

#include "table/cells.h"
#include "table/error.h"

#include <algorithm>
#include <cmath>

namespace quorvane::table {

// The base is built before the members, so it starts with null bytes and is pointed at them in the
// body.
Row::Row(const Layout& layout)
    : RowView(layout, nullptr, 0, nullptr), ownLayout_(layout), ownBytes_(layout.blankRow()) {
    pointAtOwn(0);
}

Row::Row(const RowView& view) : RowView(view), ownLayout_(view.layout()), ownBytes_(view.bytes()) {
    // A memo cell does not contain its text, so the text is fetched while the source can still
    // give it.
    for (const Column& column : ownLayout_.memoColumns())
        ownMemos_[column.offset()] = view.text(column);
    pointAtOwn(view.record());
}

Row::Row(Row&& other) noexcept
    : RowView(other), ownLayout_(std::move(other.ownLayout_)), ownBytes_(std::move(other.ownBytes_)),
      ownMemos_(std::move(other.ownMemos_)) {
    // Moving a short string or the layout changes its address, so the pointers copied from `other`
    // cannot be kept; the record number can.
    pointAtOwn(record());
}

// Taking `other` by value finishes any copying before this row changes: a copy that throws leaves
// it intact, and self-assignment works.
Row& Row::operator=(Row other) noexcept {
    ownLayout_ = std::move(other.ownLayout_);
    ownBytes_ = std::move(other.ownBytes_);
    ownMemos_ = std::move(other.ownMemos_);
    pointAtOwn(other.record());
    return *this;
}

Row& Row::set(const Column& column, std::string_view text) {
    if (column.type() == Type::Text)
        return put(column, text.substr(0, column.width()));
    if (column.type() == Type::Memo) {
        ownMemos_[column.offset()] = text;
        return *this;
    }
    if (trim(text).empty())
        return clear(column);

    // Whole numbers are tried first and bypass double, which is exact only up to 2^53:
    // 9007199254740993 would become 9007199254740992.
    if (const auto whole = column.type() == Type::Number ? parseInteger(text) : std::nullopt)
        return set(column, *whole);
    if (const auto number = column.type() == Type::Number ? parseNumber(text) : std::nullopt)
        return set(column, *number);
    if (const auto date = column.type() == Type::Date ? parseDate(text) : std::nullopt)
        return set(column, *date);
    if (const auto value = column.type() == Type::Logical ? parseLogical(text) : std::nullopt)
        return set(column, *value);
    doesNotFit(column, text);
}

Row& Row::set(const Column& column, double number) {
    const std::string digits = formatNumber(number, column.decimals());
    // Tested apart from the width, since the text of an infinity or a NaN could be short enough to
    // fit.
    if (!std::isfinite(number))
        doesNotFit(column, digits);
    return setDigits(column, digits);
}

Row& Row::set(const Column& column, Date date) {
    if (column.type() != Type::Date)
        refuse(column);
    if (date.empty())
        return clear(column);
    if (!date.valid())
        doesNotFit(column, formatDate(date));
    return put(column, formatDate(date));
}

Row& Row::set(const Column& column, bool value) {
    if (column.type() != Type::Logical)
        refuse(column);
    return put(column, value ? "T" : "F");
}

Row& Row::clear(const Column& column) {
    ownMemos_.erase(column.offset());
    // The blank comes from the same place in a blank row, so it is the one the layout gives this
    // column.
    return put(column, ownLayout_.blankRow().substr(column.offset(), column.width()));
}

Row& Row::setDeleted(bool deleted) {
    ownBytes_[0] = deleted ? '*' : ' ';
    return *this;
}

Row& Row::copy(const Column& column, const RowView& from, const Column& fromColumn) {
    if (column.type() != fromColumn.type())
        refuse(column);
    // Cells of the same shape are copied byte for byte, without parsing.
    if (column.type() != Type::Memo && column.width() == fromColumn.width() &&
        column.decimals() == fromColumn.decimals())
        return put(column, from.raw(fromColumn));

    const std::string_view value = from.text(fromColumn);
    // set() would cut a long text silently. Trailing blanks do not count: "ABC" from a cell of 10
    // fits a column of 3.
    if (column.type() == Type::Text && value.size() > column.width())
        doesNotFit(column, value);
    return set(column, value);
}

std::string_view Row::memo(const Column& column, std::string_view) const {
    const auto found = ownMemos_.find(column.offset());
    return found == ownMemos_.end() ? std::string_view() : found->second;
}

Row& Row::setInteger(const Column& column, std::int64_t number) {
    // The decimals are added as text, so no digit passes through a double: 7 with two decimals
    // becomes "7.00".
    const std::string fraction = column.decimals() > 0 ? "." + std::string(column.decimals(), '0') : "";
    return setDigits(column, std::to_string(number) + fraction);
}

Row& Row::setDigits(const Column& column, std::string_view digits) {
    if (column.type() != Type::Number)
        refuse(column);
    if (digits.size() > column.width())
        doesNotFit(column, digits);
    // Numbers stand at the right of their cell: "2.50" in a width of 6 gets two blanks before it.
    return put(column, std::string(column.width() - digits.size(), ' ').append(digits));
}

Row& Row::put(const Column& column, std::string_view bytes) {
    // raw() also refuses a column that reaches beyond the row, before anything is written. `bytes`
    // must be no longer than the cell, which callers see to.
    const std::size_t width = raw(column).size();
    char* const cell = ownBytes_.data() + column.offset();
    std::char_traits<char>::move(cell, bytes.data(), bytes.size()); // the value may be a part of this very cell
    std::fill(cell + bytes.size(), cell + width, ' ');
    return *this;
}

void Row::doesNotFit(const Column& column, std::string_view value) const {
    throw Error(Error::Kind::DoesNotFit, ownLayout_.file(),
                "la columna " + toUtf8(column.name()) + " no admite el valor " + toUtf8(trim(value)));
}

void Row::pointAtOwn(RecordNumber record) {
    // Passing `this` as the memo source makes text() on a memo column come back to memo() here.
    RowView::operator=(RowView(ownLayout_, ownBytes_.data(), record, this));
}

} // namespace quorvane::table
