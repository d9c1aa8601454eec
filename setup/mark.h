#pragma once

#include <filesystem>

/// Set-up's mark on a directory where it is making an installation. It is on the disk before set-up makes anything
/// else there, and goes last, once the installation is whole and its passwords have been shown. So a directory that
/// bears it holds a set-up that was cut off, never an office's installation, and what stands there under a name that
/// set-up makes is set-up's own to take out again.
namespace quorvane::setup::mark {

/// Where it stands in the directory; what it says tells an administrator who finds it what to do.
inline const std::filesystem::path name = "instalacion-incompleta.txt";

enum class Found {
    None,
    /// Cut off while it was being written: set-up made nothing else there yet.
    Begun,
    /// Set-up may have made anything there since.
    Whole,
    /// A file of that name that set-up did not write.
    Foreign,
};

[[nodiscard]] Found in(const std::filesystem::path& directory);

/// Writes it whole, and returns once it is on the disk, with its name in the directory.
void put(const std::filesystem::path& directory);

/// Takes it out, and returns once its name is gone from the disk.
void remove(const std::filesystem::path& directory);

} // namespace quorvane::setup::mark
