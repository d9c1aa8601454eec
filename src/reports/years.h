#pragma once

#include <QDate>

#include <algorithm>

namespace quorvane::reports {

/// The years that a year box offers. It starts on the current one.
struct Years {
    int first = 0;
    int current = 0;
    int last = 0;

    /// From `first` to the current year, and never short of 2020 on a workstation whose clock is behind.
    static Years since(int first, QDate today) { return {first, today.year(), std::max(2020, today.year())}; }
};

} // namespace quorvane::reports
