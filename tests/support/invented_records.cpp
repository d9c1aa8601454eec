/*
 * Fills a register with made-up rows, numbered on from its counter and keyed in order of date up
 * to today. The counter row stays locked while an Inventor fills a copy of one started row for
 * each number, and the rows gather in a batch. The counter is written once, and then the batch is
 * committed.
 */
#include "support/invented_records.h"

#include "support/inventor.h"

namespace quorvane::tests {
namespace {

constexpr qint64 daysOfKeying = 3 * 365;

/// What all the site's new rows have in common.
table::Row startedRow(const site::Site& site, const site::Register& which) {
    const site::Identity& identity = site.identity();
    table::Row row(which.table);
    text::put(row, which.table.coddisa, identity.glo_ccoddisa);
    text::put(row, which.table.codred, identity.glo_ccodred);
    text::put(row, which.table.codmicred, identity.glo_ccodmicrored);
    text::put(row, which.table.ptodigi, identity.glo_cptodig);
    text::put(row, which.usuario, which == site::births ? "01" : "ADMIN");
    return row.set(which.table.estado, site::state::unsent);
}

} // namespace

void addInventedRecords(const site::Site& site, const site::Register& which, std::size_t count) {
    // One number at a time would cost a write to the disk for each row.
    table::RowLock counter = site.lockOnlyRow(which.counter).value();
    const qint64 first = counter.row().integer(which.nextRecord);
    const qint64 total = static_cast<qint64>(count);
    const qint64 batchSize = site.onlyRow(site::parametro).integer(site::parametro.tamlote);
    const QDate today = site.today();
    const table::Row started = startedRow(site, which);

    // The first free number is the seed, so a second call, which finds the counter moved on, draws
    // other records.
    Inventor inventor(site, static_cast<std::uint32_t>(first));
    table::Batch rows = site.open(which.table).batch();
    for (qint64 number = first; number < first + total; ++number) {
        table::Row row = started;
        // Spreads the keying evenly over 1095 days, oldest first: of 10 rows the first is keyed
        // 985 days ago and the last today. A count of 0 never reaches this division.
        const QDate keyed = today.addDays(-daysOfKeying * (first + total - 1 - number) / total);
        const QDate happened = keyed.addDays(-inventor.between(1, 20));
        text::put(row, which.codregistr, text::zeroPadded(number, 8));
        text::put(row, which.serial, site.identity().glo_ccoddisa + text::zeroPadded(number, 7));
        text::put(row, which.keyingDate, keyed);
        text::put(row, which.fecmodreg, keyed);
        if (which == site::births) {
            // The row takes the current batch number before the counter moves, so with a size of
            // 50, number 100 still belongs to the old batch and 101 opens the next. A size of 0 or
            // less keeps a single batch.
            const qint64 batch = counter.row().integer(site::correla.numcorrlot);
            text::put(row, site::nacidviv.numlote, text::zeroPadded(batch, 6));
            counter.row().set(site::correla.numcorrlot, batchSize > 0 && number % batchSize == 0 ? batch + 1 : batch);
            inventor.fillBirth(row, happened);
        } else {
            inventor.fillDeath(row, happened);
        }
        rows.append(row);
    }
    // Saved before the rows are committed, so a failure between the two leaves a gap in the
    // numbers instead of giving them out twice.
    counter.row().set(which.nextRecord, first + total);
    counter.save();
    rows.commit();
}

} // namespace quorvane::tests
