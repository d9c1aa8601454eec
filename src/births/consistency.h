#pragma once

#include "births/objection.h"

namespace quorvane::births {

/// The first pair of coded answers that cannot both be true.
[[nodiscard]] Finding firstContradiction(const Certificate& certificate);

} // namespace quorvane::births
