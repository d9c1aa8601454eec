#pragma once

#include "reports/hierarchy.h"
#include "reports/period.h"

namespace quorvane::reports {

/// What one run of a report generator is asked to count.
struct Query {
    /// The numbers of the row variable and of the column variable.
    int valuefilas = 0;
    int valuecolumnas = 0;
    /// Each counts only for a month variable on its side.
    int rowYear = 0;
    int columnYear = 0;
    Period period;

    /// The place selector that stands at a level below "Nacional", if one does, and what is chosen in it.
    std::optional<int> placeSelector;
    Hierarchy::Choice place;
    /// Of the office that keyed the record.
    Hierarchy::Choice office;
    /// The chapter, group and category of the basic cause.
    Hierarchy::Choice cause;
};

} // namespace quorvane::reports
