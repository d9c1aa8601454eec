/*
 * Turns stored cells into typed values and compares rows. A getter refuses a column of another
 * type as a Mismatch, then parses the raw cell and reports bytes it cannot parse as Damaged.
 */
#include "table/cells.h"
#include "table/error.h"
#include "table/row.h"

#include <algorithm>
#include <cmath>

namespace quorvane::table {

double RowView::number(const Column& column) const {
    if (column.type() != Type::Number)
        refuse(column);
    if (const auto value = parseNumber(raw(column)))
        return *value;
    garbled(column);
}

std::int64_t RowView::integer(const Column& column) const {
    // Read directly, a large whole number keeps all its digits. Anything else goes through
    // number(), which also refuses other types; the cast then drops the fraction, so 12.9 gives 12
    // and -12.9 gives -12.
    if (const auto whole = column.type() == Type::Number ? parseInteger(raw(column)) : std::nullopt)
        return *whole;
    const double value = number(column);
    // Casting a double outside the range of int64 is undefined, so it is stopped here.
    if (std::abs(value) >= 0x1p63)
        garbled(column);
    return static_cast<std::int64_t>(value);
}

Date RowView::date(const Column& column) const {
    if (column.type() != Type::Date)
        refuse(column);
    if (const auto value = parseDate(raw(column)))
        return *value;
    garbled(column);
}

bool RowView::logical(const Column& column) const {
    if (column.type() != Type::Logical)
        refuse(column);
    if (const auto value = parseLogical(raw(column)))
        return *value;
    garbled(column);
}

bool RowView::operator==(const RowView& other) const {
    if (layout() != other.layout() || deleted() != other.deleted())
        return false;
    if (layout().memoColumns().empty())
        return bytes() == other.bytes();
    // Memo cells cannot be compared as bytes: a Row keeps changed texts beside its cells, so texts
    // are compared, column by column.
    return std::ranges::all_of(layout().columns(), [&](const Column& each) { return text(each) == other.text(each); });
}

void RowView::refuse(const Column& column) const {
    throw Error(Error::Kind::Mismatch, layout_->file(),
                "la columna " + toUtf8(column.name()) + " no es del tipo esperado");
}

void RowView::garbled(const Column& column) const {
    throw Error(Error::Kind::Damaged, layout_->file(),
                "el registro " + std::to_string(record_) + " tiene un valor ilegible en " + toUtf8(column.name()));
}

} // namespace quorvane::table
