#pragma once

#include "text/verdict.h"

namespace quorvane::deaths {

// The time of death. An empty box counts as 0.
[[nodiscard]] text::Verdict checkHour(int hour);
[[nodiscard]] text::Verdict checkMinute(int minute);

/// Whether the certificate names an institution for this code of `sitocurrdef`.
[[nodiscard]] bool hasInstitution(const QString& siteOfOccurrence);

} // namespace quorvane::deaths
