#pragma once

#include "output/report.h"
#include "reports/tabulations/request.h"

namespace quorvane::reports {

/// What a run hands to the preview or to the spreadsheet.
struct Tabulated {
    /// When not empty, the message to show in place of either.
    QString nothingFound;
    /// In row-key order. For a preview, only the rows to print.
    output::WorkTable table;

    output::Layout layout;
    QStringList headingLines;
    /// Without its extension.
    QString fileName;
};

/// Counts the deaths in one pass and in the run's own memory, then leaves the whole work table in the data directory
/// as `Lista667` or `TEMPDIST`. It holds nobody up and changes no record.
///
/// A missing table, a count too wide for its column or a failed write throws `table::Error`.
[[nodiscard]] Tabulated tabulate(const site::Site& site, const Request& request);

} // namespace quorvane::reports
