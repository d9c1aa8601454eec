#pragma once

#include "site/register.h"

/// What a record from another site becomes here. One that arrives as "N" or "M" is stored as it came. One that
/// arrives as "E" or "R", in a package made again, has been sent by its own site but perhaps never by this one, so its
/// state says what this office still owes the next.
namespace quorvane::exchange {

/// For a record that this office does not hold.
table::Row storedAsNew(const site::Register& which, const table::RowView& arrived);

/// For one that takes the place of `held`.
table::Row storedOver(const site::Register& which, const table::RowView& arrived, const table::RowView& held);

/// Whether two versions of a record hold the same answers: what each office sets for itself, and the day and the user
/// of the last change, are left out.
bool sameAnswers(const site::Register& which, const table::RowView& one, const table::RowView& other);

} // namespace quorvane::exchange
