#pragma once

#include "setup/installation.h"

namespace quorvane::setup {

/// Makes the tables and the accounts of `options` in a folder of its own, with a stand-in password for each account,
/// and throws them away: a catalog, a profile or a name that cannot be taken is a Refusal before anyone types a
/// password. The installation itself is then made from the start.
void tryOut(const Options& options);

} // namespace quorvane::setup
