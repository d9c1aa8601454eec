#pragma once

#include "table/storage/bytes.h"

#include <vector>

namespace quorvane::table {

/// A table's .jnl: the bytes of its .dbf and .cdx that a change is about to write over. It is armed, and on the disk,
/// before the first of them is touched, and disarmed once the whole change is on the disk. So a journal that is found
/// armed means a change that was cut off, and holds all that is needed to undo it. Undoing needs no free space.
class Journal {
public:
    enum class Target : char { Table = 'T', Index = 'I', Group = 'G' };

    static std::filesystem::path pathFor(const std::filesystem::path& dbf);
    static bool armed(FileSystem& files, const std::filesystem::path& dbf);
    /// Puts back what an armed journal holds, and disarms it. `index` is null when there is none.
    static void undo(FileSystem& files, File& dbf, File* index);
    /// The same for a change that was cut off, unless it was one of a group that had taken effect: that is kept.
    static void recover(FileSystem& files, File& dbf, File* index);

    /// Begins the journal of a change to the table as it stands; `group` names the JournalGroup of the change, if any.
    Journal(FileSystem& files, File& dbf, File* index, const std::filesystem::path& group = {});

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

/// Ties together the journals of the changes of several tables. While its file is armed, a change of any of them that
/// was cut off is undone; once the file is disarmed, or gone, each is kept. It is armed before any of their journals,
/// and disarmed once every one of their changes is on the disk.
///
/// The commit that writes the file holds a lock on it from before anyone can find it until it is removed. Whoever takes
/// that lock knows that no commit, on any workstation, is writing the file, and may judge whether it is still needed.
class JournalGroup {
public:
    /// Arms a file of a name of its own beside the first of these tables.
    JournalGroup(FileSystem& files, const std::vector<std::filesystem::path>& dbfs);
    JournalGroup(const JournalGroup&) = delete;
    /// Removes the file, unless it is armed and a journal armed under it still needs it.
    ~JournalGroup();

    const std::filesystem::path& path() const { return path_; }
    /// This is the moment at which the change of every table takes effect.
    void disarm();

    static bool tookEffect(FileSystem& files, const std::filesystem::path& group);
    /// Removes the file once it is disarmed or no journal is armed under it: for whoever has just settled one of them.
    static void tidy(FileSystem& files, const std::filesystem::path& group);
    /// The same for each group file in the folder that no commit is writing, whether a journal ever named it or not.
    /// Gives the tables whose journals still need one that stays: settling them removes it.
    static std::vector<std::filesystem::path> tidyFolder(FileSystem& files, const std::filesystem::path& folder);

private:
    FileSystem& files_;
    std::filesystem::path path_;
    std::unique_ptr<File> file_;
    bool disarmed_ = false;
};

} // namespace quorvane::table
