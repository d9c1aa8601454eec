#pragma once

#include "exchange/names.h"
#include "exchange/progress.h"
#include "exchange/selection.h"

/// The three ways of making a package. Each throws Stopped or a table::Error with the records and the log as they were.
namespace quorvane::exchange {

struct Dispatch {
    const site::Site& site;
    const site::Register& which;
    std::filesystem::path destination; ///< the data directory when empty
    Progress progress;
};

struct SentPackage {
    PackageName name;
    std::filesystem::path archive;
    table::Row logRow;
    std::size_t records = 0;  ///< those that travelled
    std::size_t stillDue = 0; ///< those of them that a clerk changed or held meanwhile, and so were not marked
};

/// The first send of the records in state "N" keyed in the period. They travel as "N" under the package's number, and
/// become "E".
SentPackage sendUnsent(const Dispatch& dispatch, const Period& keyed);

/// Every record in state "M", which becomes "R" and keeps its package number. The period is only for the log.
SentPackage resendModified(const Dispatch& dispatch, const Period& changed);

/// Only a first send can be made again: no record carries the number of a resend.
bool canResend(const site::Register& which, const table::RowView& logRow);

/// The records that carry the number of an earlier package, as they stand now, under a new number. None changes.
SentPackage resendPackage(const Dispatch& dispatch, const table::RowView& logRow);

} // namespace quorvane::exchange
