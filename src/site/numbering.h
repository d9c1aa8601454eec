#pragma once

#include "site/site.h"

namespace quorvane::site {

enum class Numbering {
    Done,
    CounterHeld,      ///< another workstation did not let go of it in time
    CounterExhausted, ///< the next number would not fit the record
};

/// Writes the register's next record number into a row about to be appended, and into a birth its batch number too.
/// The counter is advanced on the disk, under its lock, before this returns: a number is never given twice, even
/// when the row is then not saved. Unless Done, neither the row nor the counter has changed.
[[nodiscard]] Numbering takeRecordNumber(const Site& site, const Register& which, table::Row& row);

/// For a row that took its number and was then not stored: the counter goes back to that number, and a birth's batch
/// to the one that the row had, under the counter's lock and only if no later number has been taken since, so that
/// the next record gets it. False, with nothing changed, when a later number was taken or the counter is held.
bool giveBackRecordNumber(const Site& site, const Register& which, const table::RowView& row);

} // namespace quorvane::site
