#pragma once

#include <filesystem>

/// `RutaDatos`, by which a workstation finds its data. A path is kept as given, and ends in a separator.
namespace quorvane::site {

/// An installation that names no data directory yet takes its own, and remembers it.
std::filesystem::path dataDirectoryOf(const std::filesystem::path& installation);
/// A path that the table cannot hold whole is an Error.
void setDataDirectory(const std::filesystem::path& installation, const std::filesystem::path& data);

} // namespace quorvane::site
