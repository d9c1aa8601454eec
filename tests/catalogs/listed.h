#pragma once

#include "forms/grid.h"
#include "support/clerk.h"

namespace quorvane::tests {

/// One column of a grid from top to bottom, its cells separated by commas.
inline QString listed(const Clerk& clerk, int column, const QString& name = "GridUbigeo") {
    const auto& grid = clerk.find<forms::Grid>(name);
    QStringList cells;
    for (int row = 0; row < grid.count(); ++row)
        cells << grid.cell(row, column);
    return cells.join(',');
}

} // namespace quorvane::tests
