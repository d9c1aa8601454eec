#pragma once

#include "births/objection.h"
#include "registers/use.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::births {

/// The first fault of a birth about to be saved, in the order of the form; then of its dates; then between its answers.
/// The boxes' own checks can be skipped, so nothing is taken for tested. `storedAge` is the mother's age in the record
/// being modified.
[[nodiscard]] Finding firstObjection(const site::Site& site, const Certificate& certificate, registers::Use use,
                                     int storedAge = 0);

} // namespace quorvane::births
