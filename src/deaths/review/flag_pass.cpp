#include "deaths/review/flag_pass.h"

#include "deaths/review/inspector.h"

#include <span>

namespace quorvane::deaths {
namespace {

using site::defunciones;

/// Other clerks' saves wait while a batch lives, so the first pass over a large register lets them in between.
constexpr std::size_t rowsInBatch = 5000;

/// Each row is judged again inside the batch: it may have been changed or corrected since the scan saw it.
void flag(table::Table& deaths, std::span<const table::RecordNumber> records, Inspector& inspector, FlagPass& pass) {
    table::Batch batch = deaths.batch();
    for (const table::RecordNumber record : records) {
        const table::Row stored = batch.read(record);
        table::Row flagged = stored;
        for (const table::Column* column : inspector.missingFlags(stored))
            flagged.set(*column, 1);
        const bool skipped = flagged != stored && !batch.rewrite(record, flagged);
        pass.skipped += skipped;
        pass.counts.add(skipped ? stored : flagged);
    }
    batch.commit();
}

} // namespace

FlagPass flagDoubtfulCauses(const site::Site& site) {
    table::Table deaths = site.open(defunciones);
    Inspector inspector(site);
    FlagPass pass;

    std::vector<table::RecordNumber> due;
    deaths.scan([&](const table::RowView& row) {
        if (inspector.missingFlags(row).empty())
            pass.counts.add(row);
        else
            due.push_back(row.record());
    });
    for (std::size_t done = 0; done < due.size(); done += rowsInBatch)
        flag(deaths, std::span(due).subspan(done, std::min(rowsInBatch, due.size() - done)), inspector, pass);

    pass.counts.ntotreg = deaths.size();
    return pass;
}

} // namespace quorvane::deaths
