#include "table/storage/journal.h"

#include "table/storage/header.h"
#include "table/storage/holds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <random>

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view armedMark = "QVUNDO01";
constexpr std::string_view groupMark = "QVGRUPO1";
constexpr std::size_t turnAt = 8, indexSizeAt = 12, lengthAt = 16, sumAt = 24, headSize = 32;
constexpr std::size_t entryHeadSize = Journal::entryHeadSize;
constexpr std::size_t longestEntry = 1 << 20;
/// Held on a group file by the commit that writes it. Beyond its contents, so that it keeps no reader out on any
/// system.
constexpr ByteRange groupWriter{fileSizeLimit};
constexpr std::string_view groupPrefix = "grupo-", groupExtension = ".grp";
/// In place of the size of an index that the change leaves alone: no file is cut back to it.
constexpr std::uint64_t indexUntouched = 0xFFFFFFFF;

bool present(const fs::path& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

/// Empty unless the journal is armed.
std::string readHead(File& journal) {
    std::string head(headSize, '\0');
    return journal.read(0, head) == headSize && head.starts_with(armedMark) ? head : "";
}

/// Visits the entries, each with its head. False when they are not all there.
bool forEachEntry(File& journal, std::string_view head, const std::function<void(std::string_view)>& visit) {
    const std::uint64_t end = headSize + getLittle(&head[lengthAt], 8);
    if (end > journal.size())
        return false;
    for (std::uint64_t offset = headSize; offset < end;) {
        if (end - offset < entryHeadSize)
            return false;
        const std::uint64_t size = entryHeadSize + getLittle(readExactly(journal, offset + 5, 4).data(), 4);
        if (size > end - offset)
            return false;
        visit(readExactly(journal, offset, size));
        offset += size;
    }
    return true;
}

/// Whether all of the journal reached the disk. If not, the table had not been touched yet.
bool whole(File& journal, std::string_view head) {
    std::uint64_t sum = 0;
    return forEachEntry(journal, head, [&](std::string_view entry) { sum = checksum(sum, entry); }) &&
           checksum(sum, head.substr(0, sumAt)) == getLittle(&head[sumAt], 8);
}

/// False when someone has copied another table over the one that the journal was written for.
bool belongs(std::string_view head, File& dbf) {
    const auto turnsSince = static_cast<std::uint32_t>(Stamp::read(dbf).turn - getLittle(&head[turnAt], 4));
    return turnsSince <= 1;
}

void restore(File& journal, std::string_view head, File& dbf, File* index) {
    forEachEntry(journal, head, [&](std::string_view entry) {
        const Journal::Target target{entry[0]};
        if (File* const file = target == Journal::Target::Table   ? &dbf
                               : target == Journal::Target::Index ? index
                                                                  : nullptr)
            file->write(getLittle(&entry[1], 4), entry.substr(entryHeadSize));
    });
    dbf.sync();
    if (index) {
        index->resize(std::min(index->size(), getLittle(&head[indexSizeAt], 4)));
        index->sync();
    }
}

void wipeMark(File& journal) {
    journal.write(0, std::string(armedMark.size(), '\0'));
    journal.sync();
}

/// The caller hears of a failure to wipe the mark, so the change must then go: the mark is written back if it can be.
void wipeOrRearm(File& file, std::string_view mark) {
    try {
        wipeMark(file);
    } catch (const Error&) {
        ifPossible([&] { file.write(0, mark); });
        throw;
    }
}

/// The group that an armed journal of that table names in its first entry; empty when it names none, or when the
/// entry did not reach the disk, in which case the table had not been touched.
fs::path groupOf(File& journal, std::string_view head, const fs::path& dbf) {
    constexpr std::size_t longestName = 1024;
    std::string entry(entryHeadSize + longestName, '\0');
    entry.resize(journal.read(headSize, entry));
    if (entry.size() < entryHeadSize || Journal::Target{entry[0]} != Journal::Target::Group)
        return {};
    const std::uint64_t length = getLittle(&entry[5], 4);
    if (entryHeadSize + length > std::min<std::uint64_t>(entry.size(), getLittle(&head[lengthAt], 8)))
        return {};
    return (dbf.parent_path() / entry.substr(entryHeadSize, length)).lexically_normal();
}

/// Of its own, so that no journal that named another group can take this one for its own.
fs::path nameOfAGroup() {
    std::random_device random;
    const std::uint64_t number = (std::uint64_t{random()} << 32) ^ random();
    std::array<char, 16> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), number, 16).ptr;
    return std::string(groupPrefix) + std::string(digits.cbegin(), end) + std::string(groupExtension);
}

/// Null when the file is not there, or has just been removed.
std::unique_ptr<File> openIfPresent(FileSystem& files, const fs::path& path) {
    try {
        return present(path) ? files.open(path, FileSystem::IfMissing::Fail) : nullptr;
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::Missing)
            throw;
        return nullptr;
    }
}

bool armedUnder(FileSystem& files, const fs::path& dbf, const fs::path& group) {
    const auto journal = openIfPresent(files, Journal::pathFor(dbf));
    const std::string head = journal ? readHead(*journal) : "";
    return !head.empty() && groupOf(*journal, head, dbf) == group;
}

/// The group file with its writer's lock; null when it is gone, or a commit still writes it, or another judges it.
std::unique_ptr<File> takeIfIdle(FileSystem& files, const fs::path& group) {
    auto file = openIfPresent(files, group);
    return file && file->tryLock(groupWriter, LockMode::Exclusive) && file->stillNamed() ? std::move(file) : nullptr;
}

/// The tables of changes cut off under the group that still need its file to be settled: none unless the file is
/// armed, then those that it lists whose journals are armed under it. Its writer's lock is held, so no journal can come
/// to be armed under it meanwhile.
std::vector<fs::path> tablesThatNeed(FileSystem& files, File& file, const fs::path& group) {
    std::string contents(file.size(), '\0');
    contents.resize(file.read(0, contents));
    std::vector<fs::path> tables;
    if (!contents.starts_with(groupMark))
        return tables;
    std::string_view names = std::string_view(contents).substr(groupMark.size());
    for (std::size_t end; (end = names.find('\n')) != std::string_view::npos; names.remove_prefix(end + 1))
        if (fs::path dbf = (group.parent_path() / names.substr(0, end)).lexically_normal();
            armedUnder(files, dbf, group))
            tables.push_back(std::move(dbf));
    return tables;
}

bool needed(FileSystem& files, File& file, const fs::path& group) {
    return !tablesThatNeed(files, file, group).empty();
}

} // namespace

fs::path Journal::pathFor(const fs::path& dbf) {
    return fs::path(dbf).replace_extension(".jnl");
}

bool Journal::armed(FileSystem& files, const fs::path& dbf) {
    const auto journal = openIfPresent(files, pathFor(dbf)); // a handle that was closing may have just removed it
    return journal && !readHead(*journal).empty();
}

void Journal::undo(FileSystem& files, File& dbf, File* index) {
    const auto journal = files.open(pathFor(dbf.path()), FileSystem::IfMissing::Fail);
    const std::string head = readHead(*journal);
    if (!head.empty() && belongs(head, dbf) && whole(*journal, head))
        restore(*journal, head, dbf, index);
    wipeMark(*journal);
}

void Journal::recover(FileSystem& files, File& dbf, File* index) {
    const auto journal = files.open(pathFor(dbf.path()), FileSystem::IfMissing::Fail);
    const std::string head = readHead(*journal);
    const fs::path group = head.empty() ? fs::path() : groupOf(*journal, head, dbf.path());
    if (group.empty() || !JournalGroup::tookEffect(files, group)) {
        undo(files, dbf, index);
    } else {
        wipeMark(*journal);
    }
    if (!group.empty())
        JournalGroup::tidy(files, group);
}

Journal::Journal(FileSystem& files, File& dbf, File* index, const fs::path& group)
    : dbf_(dbf), index_(index), file_(files.open(pathFor(dbf.path()), FileSystem::IfMissing::Create)),
      tableSize_(dbf.size()), indexSize_(index ? index->size() : indexUntouched) {
    if (file_->size() == 0)
        files.syncDirectory(dbf.path().parent_path());
    // First, where it is found without reading the rest.
    if (!group.empty())
        preserve(Target::Group, 0, group.lexically_relative(dbf.path().parent_path()).generic_string());
}

void Journal::preserve(Target target, std::uint64_t offset, std::uint64_t length) {
    const std::uint64_t end = std::min(offset + length, target == Target::Table ? tableSize_ : indexSize_);
    for (; offset < end; offset += longestEntry)
        preserve(target, offset,
                 readExactly(target == Target::Table ? dbf_ : *index_, offset,
                             std::min<std::uint64_t>(end - offset, longestEntry)));
}

void Journal::preserve(Target target, std::uint64_t offset, std::string_view stored) {
    const std::size_t start = unwritten_.size();
    unwritten_.append(static_cast<char>(target) + little(4, offset) + little(4, stored.size())).append(stored);
    sum_ = checksum(sum_, std::string_view(unwritten_).substr(start));
    if (unwritten_.size() >= longestEntry)
        flush();
}

void Journal::arm() {
    flush();
    const std::string head =
        std::string(armedMark) + little(4, Stamp::read(dbf_).turn) + little(4, indexSize_) + little(8, written_);
    file_->write(0, head + little(8, checksum(sum_, head)));
    file_->sync();
}

void Journal::disarm() {
    wipeOrRearm(*file_, armedMark);
    if (written_ > longestEntry)
        ifPossible([&] { file_->resize(headSize); });
}

void Journal::flush() {
    file_->write(headSize + written_, unwritten_);
    written_ += unwritten_.size();
    unwritten_.clear();
}

JournalGroup::JournalGroup(FileSystem& files, const std::vector<fs::path>& dbfs) : files_(files) {
    // Someone tidying the folder may find the new file before its lock is taken, and take it for one left behind:
    // a file that is not both locked and still there is theirs to remove, and the group takes another name.
    patiently(dbfs.at(0), [&] {
        path_ = (dbfs.at(0).parent_path() / nameOfAGroup()).lexically_normal();
        file_ = files.open(path_, FileSystem::IfMissing::Create);
        if (file_->tryLock(groupWriter, LockMode::Exclusive) && file_->stillNamed())
            return true;
        file_.reset();
        return false;
    });
    std::string contents(groupMark);
    for (const fs::path& dbf : dbfs)
        contents.append(dbf.lexically_relative(path_.parent_path()).generic_string()).append("\n");
    try {
        file_->write(0, contents);
        file_->sync();
        files_.syncDirectory(path_.parent_path());
    } catch (const Error&) {
        ifPossible([&] { files_.remove(path_); });
        file_.reset();
        throw;
    }
}

JournalGroup::~JournalGroup() {
    // Removed before the lock goes with the handle, so that no one judges a file that its commit is still removing.
    ifPossible([&] {
        if (disarmed_ || !needed(files_, *file_, path_))
            files_.remove(path_);
    });
    file_.reset();
}

void JournalGroup::disarm() {
    wipeOrRearm(*file_, groupMark);
    disarmed_ = true;
}

bool JournalGroup::tookEffect(FileSystem& files, const fs::path& group) {
    const auto file = openIfPresent(files, group);
    std::string mark(groupMark.size(), '\0');
    return !file || file->read(0, mark) != mark.size() || mark != groupMark;
}

void JournalGroup::tidy(FileSystem& files, const fs::path& group) {
    // A journal armed under the group is settled only once its commit has let go of the tables, and so of the group:
    // whoever else holds the lock is tidying too, and is soon done.
    std::unique_ptr<File> file;
    patiently(group, [&] { return (file = takeIfIdle(files, group)) || !openIfPresent(files, group); });
    if (file && !needed(files, *file, group))
        files.remove(group);
}

std::vector<fs::path> JournalGroup::tidyFolder(FileSystem& files, const fs::path& folder) {
    std::vector<fs::path> unsettled;
    std::error_code unreadable;
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(groupPrefix) || !name.ends_with(groupExtension))
            continue;
        const fs::path group = (folder / name).lexically_normal();
        ifPossible([&] {
            const auto file = takeIfIdle(files, group);
            if (!file)
                return;
            std::vector<fs::path> tables = tablesThatNeed(files, *file, group);
            if (tables.empty())
                files.remove(group);
            unsettled.insert(unsettled.end(), tables.begin(), tables.end());
        });
    }
    return unsettled;
}

} // namespace quorvane::table
