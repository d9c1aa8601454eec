#pragma once

#include "forms/choices.h"

#include <QDate>

namespace quorvane::reports {

/// The options of a year box, which reaches from `first` to the current year and starts on that.
inline forms::Spinner::Options yearsSince(int first, QDate today) {
    return {.minimum = first, .maximum = std::max(first, today.year()), .value = today.year()};
}

} // namespace quorvane::reports
