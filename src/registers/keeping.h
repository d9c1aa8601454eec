#pragma once

#include "site/site.h"

// All that a clerk's screens write to a register. Each write is on the disk when it returns; a failed one throws and
// has changed nothing.

namespace quorvane::registers {

enum class Appending {
    Done,
    CounterHeld,
    CounterExhausted,
    FormNumberTaken, ///< another workstation stored that birth form a moment ago
};

/// Completes a row that holds a certificate's answers with site key, state, dates, user and numbers, and appends it.
/// A row that is then not stored, refused or failed, gives its number back unless a later one was taken meanwhile.
[[nodiscard]] Appending appendRecord(const site::Site& site, const site::Register& which, table::Row& row);

/// Saves the changes made to a locked row, signed and dated. A record already sent becomes due for a resend.
void rewriteRecord(const site::Site& site, const site::Register& which, table::RowLock& lock);

enum class Annulment { Allowed, AlreadyAnnulled, AlreadySent, HeldElsewhere };

/// What the record's state allows. Once sent it is counted upstream, where no annulment would reach it; but when
/// another live row carries its number, the two are certificates that this site gave one number, one of which has to be
/// keyed again under a number of its own, and either may be annulled. A send then leaves the annulled one out.
[[nodiscard]] Annulment annulmentOf(const site::Site& site, const site::Register& which, const table::RowView& row);

/// Whether the row is annulled while another live row carries its number: it was one of two certificates given one
/// number, and is keyed again under a number of its own, so that it holds its form number no longer.
[[nodiscard]] bool isAnnulledTwin(const table::Table& records, const site::Register& which, const table::RowView& row);

/// Annuls the record if the state that it has under the lock allows it. Annulling a sent one of two that carry one
/// number changes the others today, as a modification does, so that each travels again.
[[nodiscard]] Annulment annulRecord(const site::Site& site, const site::Register& which, table::RecordNumber record);

} // namespace quorvane::registers
