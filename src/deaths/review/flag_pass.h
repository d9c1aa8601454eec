#pragma once

#include "deaths/review/faults.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::deaths {

struct FlagPass {
    ReviewCounts counts; ///< of the register as the pass left it
    qint64 skipped = 0;  ///< Rows that lack a flag because someone holds them. The next pass finds them again.
};

/// Raises the flags of every record whose basic cause is doubtful and has not been corrected, whatever its state. It
/// clears no flag and changes no other cell, and writes nothing at all when no flag is missing.
[[nodiscard]] FlagPass flagDoubtfulCauses(const site::Site& site);

} // namespace quorvane::deaths
