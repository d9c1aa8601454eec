#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quorvane::table {

std::string contentsOf(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);
void overwrite(const std::filesystem::path& file, std::size_t offset, std::string_view bytes);

/// All the files under a directory.
using Snapshot = std::map<std::filesystem::path, std::string>;
Snapshot snapshotOf(const std::filesystem::path& directory);
/// Leaves the directory with those files and no others.
void restore(const std::filesystem::path& directory, const Snapshot& snapshot);

/// A new, empty directory that goes when this does.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace quorvane::table
