#include "site/numbering.h"

#include <utility>

namespace quorvane::site {
namespace {

/// False when the column is too narrow for the number.
bool putNumber(table::Row& row, const table::Column& column, qint64 number) {
    const QString digits = text::zeroPadded(number, static_cast<qsizetype>(column.width()));
    text::put(row, column, digits);
    return number >= 0 && std::cmp_equal(digits.size(), column.width());
}

/// The record whose number is a multiple of the batch size is the last of its batch.
bool putBatch(table::Row& birth, table::Row& counter, qint64 batchSize) {
    const qint64 batch = counter.integer(correla.numcorrlot);
    if (!putNumber(birth, nacidviv.numlote, batch))
        return false;
    if (batchSize > 0 && counter.integer(correla.corrregnum) % batchSize == 0)
        counter.set(correla.numcorrlot, batch + 1);
    return true;
}

/// The number that putNumber wrote.
qint64 numberIn(const table::RowView& row, const table::Column& column) {
    bool read = false;
    const qint64 number = text::trimmed(row, column).toLongLong(&read);
    return read ? number : -1;
}

} // namespace

Numbering takeRecordNumber(const Site& site, const Register& which, table::Row& row) {
    auto counter = site.lockOnlyRow(which.counter);
    if (!counter)
        return Numbering::CounterHeld;

    table::Row numbered = row;
    const qint64 number = counter->row().integer(which.nextRecord);
    if (!putNumber(numbered, which.codregistr, number))
        return Numbering::CounterExhausted;
    if (which == births && !putBatch(numbered, counter->row(), site.onlyRow(parametro).integer(parametro.tamlote)))
        return Numbering::CounterExhausted;

    counter->row().set(which.nextRecord, number + 1);
    counter->save();
    row = std::move(numbered);
    return Numbering::Done;
}

bool giveBackRecordNumber(const Site& site, const Register& which, const table::RowView& row) {
    const qint64 number = numberIn(row, which.codregistr);
    const qint64 batch = which == births ? numberIn(row, nacidviv.numlote) : 0;
    if (number < 0 || batch < 0)
        return false;
    auto counter = site.lockOnlyRow(which.counter);
    // Once another record has the next number, this one stays a gap: a number is never given twice.
    if (!counter || counter->row().integer(which.nextRecord) != number + 1)
        return false;
    counter->row().set(which.nextRecord, number);
    if (which == births)
        counter->row().set(correla.numcorrlot, batch);
    counter->save();
    return true;
}

} // namespace quorvane::site
