#pragma once

#include "exchange/progress.h"
#include "exchange/scratch_file.h"

#include <vector>

namespace quorvane::exchange {

/// A ZIP archive that is written under a temporary name and read back before it takes its own. Until publish() an
/// earlier archive of that name is untouched, and a failure or a cancel leaves nothing behind.
class ZipWriter {
public:
    /// Compresses `contents` under their bare names. Entries of other names in an earlier archive are carried over.
    ZipWriter(std::filesystem::path archive, const std::vector<std::filesystem::path>& contents,
              table::FileSystem& files, const Progress& progress);

    void publish() { draft_.keepAs(archive_); }

private:
    void compress(const std::vector<std::filesystem::path>& contents, const Progress& progress);
    void readBack(const std::vector<std::filesystem::path>& contents, const Progress& progress);

    std::filesystem::path archive_;
    table::FileSystem& files_;
    ScratchFile draft_;
    std::uint64_t contentSize_ = 0;
};

} // namespace quorvane::exchange
