#pragma once

#include "table/row.h"

namespace quorvane::table {

/// Carries rows from one layout to another, cell by cell by column name. Columns that the source lacks stay blank.
class Conversion {
public:
    Conversion(const Layout& from, const Layout& to);

    /// Good until the next call, and no longer than `row`. A value that does not fit its column, or is of another
    /// type, is an Error.
    const RowView& operator()(const RowView& row);

private:
    bool sameLayout_;
    std::vector<std::pair<Column, Column>> fromAndTo_;
    Row converted_;
};

} // namespace quorvane::table
