#pragma once

#include "site/site.h"

namespace quorvane::setup {

/// A table whose starter rows follow from other tables, and so agree with an office's own catalogs too.
struct DerivedTable {
    const site::Declaration& table;
    /// Runs once the tables that have CSV files, and the derived ones listed before it, are filled.
    void (*fill)(const site::Site& site, table::Batch& rows);
};

std::vector<DerivedTable> derivedTables();

} // namespace quorvane::setup
