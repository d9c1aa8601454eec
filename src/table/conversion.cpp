/*
 * Matches columns by name once, in the constructor, then copies each row through those pairs into
 * one reused row.
 */
#include "table/conversion.h"

namespace quorvane::table {

Conversion::Conversion(const Layout& from, const Layout& to) : sameLayout_(from == to), converted_(to) {
    for (const Column& column : to.columns())
        if (const auto source = from.findColumn(column.name()))
            fromAndTo_.emplace_back(*source, column);
}

const RowView& Conversion::operator()(const RowView& row) {
    // Gives back the caller's own row, uncopied, so the result lives only as long as that row.
    if (sameLayout_)
        return row;
    for (const auto& [from, to] : fromAndTo_)
        converted_.copy(to, row, from);
    return converted_.setDeleted(row.deleted());
}

} // namespace quorvane::table
