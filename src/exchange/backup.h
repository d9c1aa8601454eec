#pragma once

#include "exchange/progress.h"
#include "site/site.h"

namespace quorvane::exchange {

/// The tables in a register's backup, in the order of copying. The counter follows the register, so that it is never
/// behind a record that another clerk saves meanwhile.
std::vector<const site::Declaration*> backupTables(const site::Register& which);

/// Writes today's backup into a directory, and gives its path. A table that is missing or held, a failure or a cancel
/// throws Stopped or a table::Error, and leaves an earlier backup of the day as it was.
std::filesystem::path backUp(const site::Site& site, const site::Register& which,
                             const std::filesystem::path& destination, const Progress& progress = {});

} // namespace quorvane::exchange
