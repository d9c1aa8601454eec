#pragma once

#include "births/certificate.h"

#include <optional>

namespace quorvane::births {

/// Why a birth cannot be saved as it stands, and which box to correct.
struct Objection {
    Field field;
    QString text;
    bool betweenAnswers = false; ///< Each answer is valid, but two of them contradict each other.
    bool cursorFirst = false;    ///< The box comes into view before the message, not after it.

    bool operator==(const Objection&) const = default;
};

using Finding = std::optional<Objection>;

} // namespace quorvane::births
