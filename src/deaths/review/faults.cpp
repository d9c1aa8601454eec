/*
 * Lists the doubtful records and tallies them by fault, with the corrected ones among them, from
 * the flags stored in each row. Lists and tallies both go through isFlagged, so they agree on what
 * belongs to a fault.
 */
#include "deaths/review/faults.h"

#include "site/tables/deaths.h"
#include "table/table.h"

#include <algorithm>

namespace quorvane::deaths {

using site::defunciones;

// Two columns stand behind AgeOrSex; a record with both raised is still listed and tallied once
// under it.
bool isFlagged(const table::RowView& row, Fault fault) {
    const auto raised = [&](const table::Column& flag) { return row.raw(flag) == "1"; };
    if (fault == Fault::AgeOrSex)
        return raised(defunciones.ctrledad) || raised(defunciones.ctrlsexo);
    return raised(fault == Fault::NotBasic ? defunciones.ctrlnobas : defunciones.ctrltriv);
}

std::vector<table::RecordNumber> flaggedRecords(const table::Table& deaths, Fault fault) {
    std::vector<table::RecordNumber> records;
    deaths.scan([&](const table::RowView& row) {
        if (isFlagged(row, fault))
            records.push_back(row.record());
    });
    return records;
}

void ReviewCounts::add(const table::RowView& row) {
    for (const Fault fault : faults) {
        if (!isFlagged(row, fault))
            continue;
        Tally& tally = tallies[static_cast<std::size_t>(fault)];
        ++tally.flagged;
        tally.corrected += row.logical(defunciones.ctrlmodif);
    }
}

void ReviewCounts::recountCorrected(const table::Table& deaths) {
    ReviewCounts now;
    deaths.scan([&](const table::RowView& row) { now.add(row); });
    // Another workstation may have flagged and corrected records that these totals do not hold.
    for (std::size_t index = 0; index < tallies.size(); ++index)
        tallies[index].corrected = std::min(now.tallies[index].corrected, tallies[index].flagged);
}

} // namespace quorvane::deaths
