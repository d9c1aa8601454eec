#pragma once

#include "table/file.h"

#include <functional>
#include <vector>

namespace quorvane::exchange {

/// A new file that is removed again unless it is kept, so that nothing half written stays behind. Whatever had its
/// name is removed first: a link there is not followed.
class ScratchFile {
public:
    ScratchFile(std::filesystem::path path, table::FileSystem& files);
    ScratchFile(const ScratchFile&) = delete;
    ~ScratchFile();

    table::File& file() { return *file_; }
    /// Makes it a copy of a table file, without what a write that was cut off may have left behind the last row.
    /// `copied` is told of each block written, in bytes.
    void copyTable(
        const std::filesystem::path& source, const std::function<void(std::size_t bytes)>& copied = [](std::size_t) {});
    /// Leaves it where it is, without waiting for the disk.
    void keep() { kept_ = true; }
    /// Puts it in the place of `target` in one step, and returns when that is on the disk.
    void keepAs(const std::filesystem::path& target);

private:
    std::filesystem::path path_;
    table::FileSystem& files_;
    std::unique_ptr<table::File> file_;
    bool kept_ = false;
};

/// Removes the tables that a refused work had unpacked. A failure here is not the one to report, and the next work
/// removes them.
void removeUnpacked(table::FileSystem& files, const std::vector<std::filesystem::path>& tables) noexcept;

} // namespace quorvane::exchange
