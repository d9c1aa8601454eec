#pragma once

#include "reports/tabulations/variants.h"

namespace quorvane::reports {

/// Which button was pressed.
enum class Delivery { Preview, Spreadsheet };

/// What a tabulation screen holds when a run starts.
struct Request {
    const Variant& variant;
    Tabulation tabulation = Tabulation::List667;
    Delivery delivery = Delivery::Preview;
    Hierarchy::Choice place;
    Period period;
    /// Read in place of the period by a tabulation that takes a year.
    int year = 0;

    Form form() const { return delivery == Delivery::Preview ? variant.previewed : variant.exported; }
    bool takesYear() const { return variant.takesYear(tabulation); }
};

} // namespace quorvane::reports
