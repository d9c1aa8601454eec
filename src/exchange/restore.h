#pragma once

#include "exchange/progress.h"
#include "site/site.h"

namespace quorvane::exchange {

/// Puts back every table of a register's backup, with all its tags, or none, also across a kill. The tables replaced
/// may be damaged or missing. No counter goes back: a number given since the backup may already stand upstream.
///
/// An incomplete or unsound archive, a table in use or a cancel throws Stopped or a table::Error.
void restore(const site::Site& site, const site::Register& which, const std::filesystem::path& archive,
             const Progress& progress = {});

} // namespace quorvane::exchange
