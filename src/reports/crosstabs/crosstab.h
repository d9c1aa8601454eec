#pragma once

#include "output/report.h"
#include "reports/crosstabs/generator.h"
#include "reports/crosstabs/query.h"
#include "site/site.h"

namespace quorvane::reports {

/// The outcome of one run of a report generator.
struct Crosstab {
    /// One row that says what was counted.
    output::WorkTable cabrep;
    /// The counts as the grid and the spreadsheet show them: all texts, the first row the columns' titles.
    output::WorkTable rep01;
    /// The same figures for paper, with their labels uncut. Its layout's name also names the spreadsheet.
    output::Report report;
};

/// Counts and lays out the result. Throws as `count` does.
Crosstab crosstabOf(const site::Site& site, const Generator& generator, const Query& query);

} // namespace quorvane::reports
