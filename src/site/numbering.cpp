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

} // namespace quorvane::site
