#pragma once

#include "site/site.h"

// What this office knows of where the version that it holds of each received record came from (`Origin`). A row is
// worth only as long as its print is that of the record held: a restore, or a save that failed half way, leaves rows
// that no longer agree, and those say nothing.

namespace quorvane::site {

/// Whether a column holds one of the certificate's answers: what each office sets for itself (state and package
/// number), and the day and the user of the last change, are no answers.
bool isAnswer(const Register& which, const table::Column& column);

/// The answers of a record in sixteen characters: two versions with the same answers have the same print, and two
/// with other answers another, but for a chance of one in 2^64.
std::string answersPrint(const Register& which, const table::RowView& record);

/// The key under which `Origin` knows a record: its site key and number, as the register's key tag has them.
std::string originKey(const Register& which, const table::RowView& record);

/// Whether a row of `Origin` still describes the record held.
inline bool describes(const Register& which, const table::RowView& origin, const table::RowView& held) {
    return origin.raw(which.origin.huella) == answersPrint(which, held);
}

inline bool correctedHere(const Register& which, const table::RowView& origin) {
    return origin.raw(which.origin.corregido) == "S";
}

/// Notes that a clerk here has changed a record that another site entered, so that no package replaces the change
/// without asking. The office's own records need no note: only a package of its own codes brings them, and that is
/// asked about whole.
void noteCorrection(const Site& site, const Register& which, const table::RowView& corrected);

} // namespace quorvane::site
