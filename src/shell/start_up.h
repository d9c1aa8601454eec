#pragma once

#include "table/schema.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace quorvane::shell {

/// Why the program could not save in this directory: it takes no new file, as on a share mounted read-only, or a file
/// of one of these tables there may not be written, as one left to another login. Nothing when it could. Tables that
/// are not there are left to the moment they are made or needed.
[[nodiscard]] std::optional<QString> refusalToWrite(const std::filesystem::path& directory,
                                                    const std::vector<const table::Schema*>& tables);

/// Why the program cannot start on this data directory: it is missing, lacks the birth table, takes no new file or
/// has a table that may not be written. Nothing when it can.
[[nodiscard]] std::optional<QString> refusalToStart(const std::filesystem::path& data);

/// Erases the files of the `setup` folder. Subfolders stay, and no link is followed out of it.
void emptySetupFolder(const std::filesystem::path& data);

} // namespace quorvane::shell
