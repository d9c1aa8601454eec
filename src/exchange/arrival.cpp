/*
 * Decides the state and send number under which an arriving record is stored, always on a copy of
 * the arrived row, so that neither argument changes.
 */
#include "exchange/arrival.h"

#include "site/origins.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

namespace state = site::state;

bool wasSent(const site::Register& which, const table::RowView& row) {
    return row.raw(which.table.estado) == state::sent || row.raw(which.table.estado) == state::resent;
}

} // namespace

bool sameAnswers(const site::Register& which, const table::RowView& one, const table::RowView& other) {
    return std::ranges::all_of(which.table.columns(), [&](const table::Column& column) {
        return !site::isAnswer(which, column) || one.raw(column) == other.raw(column);
    });
}

table::Row storedAsNew(const site::Register& which, const table::RowView& arrived) {
    table::Row stored(arrived);
    if (wasSent(which, arrived))
        stored.set(which.table.estado, state::unsent);
    return stored;
}

table::Row storedOver(const site::Register& which, const table::RowView& arrived, const table::RowView& held) {
    table::Row stored(arrived);
    if (!wasSent(which, arrived))
        return stored;

    // The sender's state tells what that office has sent, so the state held here takes its place.
    stored.copy(which.table.estado, held);
    // Under the sender's number the record would be missing when this office makes its own package again.
    if (held.raw(which.table.estado) != state::unsent)
        stored.copy(which.numenvio, held);
    // Held as sent and arriving with other answers, the record turns modified, since what went out
    // from here no longer matches; held as unsent or modified, it simply keeps that state.
    if (wasSent(which, held) && !sameAnswers(which, arrived, held))
        stored.set(which.table.estado, state::modified);
    return stored;
}

} // namespace quorvane::exchange
