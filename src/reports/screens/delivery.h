#pragma once

#include "output/report.h"

namespace quorvane::forms {
class Desk;
}

namespace quorvane::site {
class Site;
}

namespace quorvane::reports {

/// Shows the report's pages and returns when the preview has closed.
void preview(forms::Desk& desk, const site::Site& site, const output::Report& report);

/// Writes the table to `name` plus ".XLS" in the data directory, and only then announces it under that title. A failed
/// write throws `table::Error`.
void exportSpreadsheet(forms::Desk& desk, const site::Site& site, const output::WorkTable& table, const QString& name,
                       const QString& title);

} // namespace quorvane::reports
