#pragma once

#include "table/file.h"

#include <filesystem>
#include <memory>

/// Set-up's mark on a directory where it is making an installation. It is on the disk before set-up makes anything
/// else there, and goes last, once the installation is whole and its passwords have been shown. So a directory that
/// bears it holds a set-up at work or one that was cut off, never an office's installation, and what stands there under
/// a name that set-up makes is set-up's own to take out again. A set-up at work holds it locked, from before it asks
/// for any password until it ends, and the system frees the lock when its process dies: a mark that nobody holds was
/// left by a set-up that was cut off.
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

/// Whether a set-up at work holds the mark in the directory. It changes nothing.
[[nodiscard]] bool held(const std::filesystem::path& directory);

/// The mark of a directory, locked by this set-up for as long as it lasts.
class Hold {
public:
    /// Opens the mark, made empty when it is missing, which says that set-up has made nothing there yet, and locks it;
    /// null when another set-up holds it. The directory must be there.
    static std::unique_ptr<Hold> take(const std::filesystem::path& directory);

    /// Whether this set-up made the mark, which was not there before.
    bool made() const { return made_; }
    /// Writes it whole, and returns once it is on the disk. What it said before, which was less, is written over.
    void write();
    /// Takes it out while it is still held, so that no other set-up takes the directory before its name is gone.
    void remove();

private:
    Hold(std::filesystem::path directory, std::unique_ptr<table::File> file, bool made)
        : directory_(std::move(directory)), file_(std::move(file)), made_(made) {}

    std::filesystem::path directory_;
    std::unique_ptr<table::File> file_;
    bool made_;
};

} // namespace quorvane::setup::mark
