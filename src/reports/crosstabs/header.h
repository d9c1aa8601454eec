#pragma once

#include "output/work_table.h"
#include "reports/crosstabs/generator.h"
#include "reports/crosstabs/query.h"

namespace quorvane::reports {

/// The header set of a run at the DISA of that name.
output::WorkTable cabecera(const Generator& generator, const Query& query, const QString& disaName);

/// The place, the office, the cause and the period of a run, in full, as a printed page states them.
QStringList scopeLines(const Generator& generator, const Query& query);

} // namespace quorvane::reports
