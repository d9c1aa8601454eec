#pragma once

#include "reports/tabulations/row_lists.h"
#include "reports/tabulations/variants.h"

#include <optional>

namespace quorvane::reports {

/// One tabulation in one form: which deaths it takes, where it counts them, and what is made of the counts.
struct Plan {
    QString layout;
    QString title;
    QString filePrefix;

    /// Without a row list there is a row for each district met.
    std::optional<RowList> rowList;
    Counter counter;
    /// Those of the work table, in order: labels and counts, each taken by its name.
    Columns columns;

    bool onlyMaternal = false;
    bool onlySpecifiedPlaces = false;
    /// Whether the deaths of indeterminate sex or unstated age add to no column, for want of columns that hold them.
    /// They keep their row all the same: which rows a run has is not for its form to decide.
    bool countsOnlyStatedSexAndAge = false;

    /// Whether the preview leaves out the rows that no death fell in. A spreadsheet of a row list always has them.
    bool hidesEmptyRows = false;
    /// Shown in place of any output when no row is left to print; empty where such a result is handed on all the same.
    QString nothingFound;
};

Plan planOf(Tabulation tabulation, Form form);

} // namespace quorvane::reports
