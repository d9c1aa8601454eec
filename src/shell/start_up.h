#pragma once

#include <QString>

#include <filesystem>
#include <optional>

namespace quorvane::shell {

/// Why the program cannot work in this directory: it takes no new file, as on a share mounted read-only. Nothing when
/// it can.
[[nodiscard]] std::optional<QString> refusalToWrite(const std::filesystem::path& directory);

/// Why the program cannot start on this data directory: it is missing, lacks the birth table or takes no new file.
/// Nothing when it can.
[[nodiscard]] std::optional<QString> refusalToStart(const std::filesystem::path& data);

/// Erases the files of the `setup` folder. Subfolders stay, and no link is followed out of it.
void emptySetupFolder(const std::filesystem::path& data);

} // namespace quorvane::shell
