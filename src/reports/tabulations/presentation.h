#pragma once

#include "reports/tabulations/plans.h"
#include "reports/tabulations/request.h"

namespace quorvane::reports {

output::Layout layoutOf(const Plan& plan);

/// What every page says of the run: whose districts the rows are, the place chosen and the period.
QStringList headingLinesOf(const Plan& plan, const Request& request);

/// The last of those lines, which the lists of deaths print too.
QString deathPeriodLine(const Period& period);

/// The spreadsheet's name without its extension, as in "Re_LstOPSEdadSexo_1_1_2024_Al_31_12_2024".
QString fileNameOf(const Plan& plan, const Request& request);

} // namespace quorvane::reports
