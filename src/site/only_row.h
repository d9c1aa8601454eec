#pragma once

#include "table/table.h"

namespace quorvane::site {

/// The row of a table of settings or counters. Without it the table is of no use, so an empty one is an Error.
inline table::Row onlyRowOf(const table::Table& table) {
    auto row = table.findFirst();
    if (!row)
        throw table::Error(table::Error::Kind::Damaged, table.path(), "no tiene ninguna fila");
    return *row;
}

} // namespace quorvane::site
