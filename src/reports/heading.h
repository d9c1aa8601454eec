#pragma once

#include "output/report.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::reports {

/// A report as this office issues it today, with `lines` (the place, the period) under its title.
output::Report reportOf(const site::Site& site, output::Layout layout, QStringList lines, output::WorkTable table);

} // namespace quorvane::reports
