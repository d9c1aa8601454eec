#pragma once

#include "table/table.h"

#include <QString>

namespace quorvane::reports {

/// Visits, in stored order, the records of a register that the statistics count. Every report reads its register
/// through this, so that their figures agree: a record counts whatever its state, an annulled one too.
inline void forEachCounted(const table::Table& records, const std::function<void(const table::RowView&)>& visit) {
    records.scan(visit);
}

/// What the foot of every printed page says about it.
inline const QString countedNote = "Las cifras incluyen los registros anulados.";

} // namespace quorvane::reports
