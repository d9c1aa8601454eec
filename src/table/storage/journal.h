#pragma once

#include "table/storage/bytes.h"

namespace quorvane::table {

/// A table's .jnl: the bytes of its .dbf and .cdx that a change is about to write over. It is armed, and on the disk,
/// before the first of them is touched, and disarmed once the whole change is on the disk. So a journal that is found
/// armed means a change that was cut off, and holds all that is needed to undo it. Undoing needs no free space.
class Journal {
public:
    enum class Target : char { Table = 'T', Index = 'I' };

    static std::filesystem::path pathFor(const std::filesystem::path& dbf);
    static bool armed(FileSystem& files, const std::filesystem::path& dbf);
    /// Puts back what an armed journal holds, and disarms it. `index` is null when there is none.
    static void undo(FileSystem& files, File& dbf, File* index);

    /// Begins the journal of a change to the table as it stands.
    Journal(FileSystem& files, File& dbf, File* index);

    /// Keeps as much of that range as the file has.
    void preserve(Target target, std::uint64_t offset, std::uint64_t length);
    /// The same for bytes that the caller has already read.
    void preserve(Target target, std::uint64_t offset, std::string_view stored);
    void arm();
    /// This is the moment at which the change takes effect.
    void disarm();

    /// What the journal adds to each range that it keeps: its target, offset and length.
    static constexpr std::size_t entryHeadSize = 9;

private:
    void flush();

    File& dbf_;
    File* index_;
    std::unique_ptr<File> file_;
    std::uint64_t tableSize_;
    std::uint64_t indexSize_;
    std::string unwritten_;
    std::uint64_t written_ = 0;
    std::uint64_t sum_ = 0;
};

} // namespace quorvane::table
