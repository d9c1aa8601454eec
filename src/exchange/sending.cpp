/*
 * Offers three ways to make a package: unsent records, modified records, or those of an earlier
 * package. Each one sets up an OutgoingPackage with a choice of records and what becomes of them,
 * prepares the row for the send log, and passes that row to send, which returns the result.
 */
#include "exchange/sending.h"

#include "exchange/outgoing_package.h"

namespace quorvane::exchange {
namespace {

table::Row logRowOf(const site::SendLog& log, std::string_view kind, const Period& period) {
    table::Row row(log);
    text::put(row, log.fecini, period.first);
    text::put(row, log.fecfin, period.last);
    return row.set(log.estado, kind);
}

} // namespace

SentPackage sendUnsent(const Dispatch& dispatch, const Period& keyed) {
    const site::SendLog& log = dispatch.which.sendLog;
    // Of the three, this is the one that asks for the package's number to be stamped on the
    // records; without it, recordsOfPackage could not find them for a later resend.
    OutgoingPackage package(
        dispatch,
        {.choice = unsentRecords(dispatch.which, keyed), .stampsNumber = true, .stateAfter = site::state::sent});
    table::Row row = logRowOf(log, site::state::sent, keyed);
    // The lowest and highest numbers come from the package, so it has to be built before the log
    // row can be completed.
    return package.send(row.set(log.reginicial, package.lowestNumber()).set(log.regfinal, package.highestNumber()));
}

SentPackage resendModified(const Dispatch& dispatch, const Period& changed) {
    OutgoingPackage package(dispatch, {.choice = modifiedRecords(dispatch.which), .stateAfter = site::state::resent});
    return package.send(logRowOf(dispatch.which.sendLog, site::state::resent, changed));
}

bool canResend(const site::Register& which, const table::RowView& logRow) {
    return logRow.text(which.sendLog.estado) != site::state::resent;
}

SentPackage resendPackage(const Dispatch& dispatch, const table::RowView& logRow) {
    const site::SendLog& log = dispatch.which.sendLog;
    // Sets no later state and no stamping, since these records stay with the number of their first
    // package.
    OutgoingPackage package(dispatch, {.choice = recordsOfPackage(dispatch.which, logRow.integer(log.numenvio))});
    // Its rows are the records as they stand now: one annulled since, whose number another row carries, stays behind.
    table::Row row(logRow);
    // Works on a copy of the old log row, so fields not set here, such as the period, carry over.
    row.set(log.reginicial, package.lowestNumber()).set(log.regfinal, package.highestNumber());
    return package.send(row.set(log.estado, site::state::resent));
}

} // namespace quorvane::exchange
