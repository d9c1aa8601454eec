#pragma once

#include "site/site.h"

namespace quorvane::exchange {

/// Both days included. Both are null when there was no record to take them from.
struct Period {
    QDate first;
    QDate last;
};

/// Which records a package takes, and in what order.
struct Choice {
    table::Filter takes;
    table::Column orderedBy; ///< a date; without one, the stored order
};

/// What a first send takes: the records in state "N", or only those keyed in a period.
Choice unsentRecords(const site::Register& which);
Choice unsentRecords(const site::Register& which, const Period& keyed);
Choice modifiedRecords(const site::Register& which);
Choice recordsOfPackage(const site::Register& which, qint64 number);

/// The chosen records as they stood at one moment.
struct Selection {
    std::vector<table::RecordNumber> records;
    Period period;                 ///< of the date that orders them
    std::vector<std::string> keys; ///< of each record, in the same order, when the key was asked for
};

Selection select(const table::Table& records, const Choice& choice, const table::KeyExpression* keyed = nullptr);

/// How many records have left this site at least once, or arrived as such.
std::size_t countSent(const site::Site& site, const site::Register& which);

} // namespace quorvane::exchange
