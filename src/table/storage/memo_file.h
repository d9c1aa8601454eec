#pragma once

#include "table/column.h"
#include "table/file.h"

#include <string>

namespace quorvane::table {

/// A table's .fpt. A text is only ever added at the end, never changed where it lies: so it is read without a lock,
/// and one that was written for a row that never arrived is merely unused.
class MemoFile {
public:
    explicit MemoFile(std::unique_ptr<File> file);
    /// Makes an empty file a memo file without texts.
    static void format(File& file);

    /// The text that a row's cell points at.
    std::string read(std::string_view cell);
    /// Adds a text, and gives the cell of that column that points at it. The header counts it once confirmed.
    std::string add(const Column& column, std::string_view text);
    /// Puts the texts added on the disk, and only then the header that counts them: so a header never counts blocks
    /// that a power cut took away, and one that does is damage.
    void confirm();
    /// Drops every text; no row may point at one.
    void clear();
    File& file() { return *file_; }

private:
    std::uint64_t blocksFor(std::uint64_t bytes) const { return (bytes + blockSize_ - 1) / blockSize_; }

    std::unique_ptr<File> file_;
    std::uint64_t blockSize_;
    std::uint64_t counted_ = 0; ///< what the header is to say once confirmed; 0 when nothing was added
};

} // namespace quorvane::table
