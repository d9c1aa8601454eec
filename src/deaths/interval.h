#pragma once

#include "catalogs/age.h"
#include "text/verdict.h"

namespace quorvane::deaths {

/// The interval of a line that has a code and says nothing of its onset.
inline const QString unknownInterval = "Ignorado";

/// The time from the onset of a condition to the death.
struct Interval {
    QString text; ///< what the box is to show and the record to store; empty when the typing made no sense
    text::Verdict verdict;
};

/// Spells out what the clerk typed: up to four digits and the letter of a unit, so that "5a" and "5" give "5 Años".
/// Nobody is ill for longer than they have lived.
[[nodiscard]] Interval readInterval(const QString& typed, catalogs::Age age);

} // namespace quorvane::deaths
