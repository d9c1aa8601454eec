#include "table/storage/journal.h"

#include "table/storage/header.h"

#include <algorithm>
#include <functional>

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view armedMark = "QVUNDO01";
constexpr std::size_t turnAt = 8, indexSizeAt = 12, lengthAt = 16, sumAt = 24, headSize = 32;
constexpr std::size_t entryHeadSize = Journal::entryHeadSize;
constexpr std::size_t longestEntry = 1 << 20;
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
        if (File* const target = Journal::Target{entry[0]} == Journal::Target::Table ? &dbf : index)
            target->write(getLittle(&entry[1], 4), entry.substr(entryHeadSize));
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

} // namespace

fs::path Journal::pathFor(const fs::path& dbf) {
    return fs::path(dbf).replace_extension(".jnl");
}

bool Journal::armed(FileSystem& files, const fs::path& dbf) {
    try {
        const fs::path path = pathFor(dbf);
        return present(path) && !readHead(*files.open(path, FileSystem::IfMissing::Fail)).empty();
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::Missing) // a handle that was closing has just removed it
            throw;
        return false;
    }
}

void Journal::undo(FileSystem& files, File& dbf, File* index) {
    const auto journal = files.open(pathFor(dbf.path()), FileSystem::IfMissing::Fail);
    const std::string head = readHead(*journal);
    if (!head.empty() && belongs(head, dbf) && whole(*journal, head))
        restore(*journal, head, dbf, index);
    wipeMark(*journal);
}

Journal::Journal(FileSystem& files, File& dbf, File* index)
    : dbf_(dbf), index_(index), file_(files.open(pathFor(dbf.path()), FileSystem::IfMissing::Create)),
      tableSize_(dbf.size()), indexSize_(index ? index->size() : indexUntouched) {
    if (file_->size() == 0)
        files.syncDirectory(dbf.path().parent_path());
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
    try {
        wipeMark(*file_);
    } catch (const Error&) {
        ifPossible([&] { file_->write(0, armedMark); }); // the caller will hear of a failure, so the change must go
        throw;
    }
    if (written_ > longestEntry)
        ifPossible([&] { file_->resize(headSize); });
}

void Journal::flush() {
    file_->write(headSize + written_, unwritten_);
    written_ += unwritten_.size();
    unwritten_.clear();
}

} // namespace quorvane::table
