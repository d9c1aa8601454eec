/*
 * Swaps a set of new tables into a data directory so that a crash leaves either the old set or a
 * move that can be finished. A mark file decides: without it the staged files are thrown away,
 * with it the next holder of the folder's lock renames them into place. finishPending and tidy
 * work by constructing a Staging and letting it go, since the constructor finishes or clears and
 * the destructor removes the folder.
 */
#include "table/storage/staging.h"

#include "table/file_names.h"
#include "table/storage/holds.h"

#include <set>
#include <vector>

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

fs::path folderOf(const fs::path& directory) {
    return directory / "reemplazo";
}

fs::path markOf(const fs::path& directory) {
    return folderOf(directory) / "completo";
}

void require(const std::error_code& failure, const fs::path& path) {
    if (failure)
        throw Error(failure == std::errc::no_space_on_device ? Error::Kind::Full : Error::Kind::Io, path);
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(folder, failure), end; entry != end; entry.increment(failure))
        if (!entry->is_directory())
            files.push_back(entry->path());
    // A failed increment yields the end iterator, so only this check tells a broken listing from a
    // full one; without it moveIntoPlace would drop the mark with files unmoved.
    require(failure, folder);
    return files;
}

/// Null when another has the folder, or is just removing it.
std::unique_ptr<File> tryLock(FileSystem& files, const fs::path& directory) {
    try {
        makeDirectories(folderOf(directory));
        auto lock = files.open(folderOf(directory) / "cerrojo", FileSystem::IfMissing::Create);
        // The last holder may delete the lock file between our open and our lock, and a lock on a
        // nameless file keeps nobody out.
        return lock->tryLock({}, LockMode::Exclusive) && lock->stillNamed() ? std::move(lock) : nullptr;
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::Missing)
            throw;
        return nullptr;
    }
}

std::unique_ptr<File> lockWithRetries(FileSystem& files, const fs::path& directory) {
    std::unique_ptr<File> lock;
    if (!withRetries([&] { return (lock = tryLock(files, directory)) != nullptr; }))
        throw Error(Error::Kind::InUse, folderOf(directory));
    return lock;
}

} // namespace

void makeDirectories(const fs::path& directory) {
    std::error_code failure;
    if (!directory.empty())
        fs::create_directories(directory, failure);
    require(failure, directory);
}

bool Staging::pending(const fs::path& directory) {
    std::error_code unreachable;
    return fs::exists(markOf(directory), unreachable);
}

void Staging::finishPending(FileSystem& files, const fs::path& directory) {
    patiently(folderOf(directory), [&] {
        if (auto lock = pending(directory) ? tryLock(files, directory) : nullptr)
            const Staging finishing(files, directory, std::move(lock));
        return !pending(directory);
    });
}

void Staging::tidy(FileSystem& files, const fs::path& directory) {
    std::error_code unreachable;
    if (!fs::is_directory(folderOf(directory), unreachable))
        return;
    if (auto lock = tryLock(files, directory))
        const Staging finishing(files, directory, std::move(lock));
}

Staging::Staging(FileSystem& files, const fs::path& directory)
    : Staging(files, directory, lockWithRetries(files, directory)) {}

Staging::Staging(FileSystem& files, const fs::path& directory, std::unique_ptr<File> lock)
    : files_(files), directory_(directory), lock_(std::move(lock)) {
    // Must precede remove_all, which would delete the only copy of tables already marked complete.
    if (pending(directory_))
        moveIntoPlace();
    std::error_code failure;
    fs::remove_all(tables(), failure);
    require(failure, tables());
    makeDirectories(tables());
}

Staging::~Staging() {
    if (pending(directory_))
        return;
    std::error_code leftForTheNext;
    fs::remove_all(tables(), leftForTheNext);
    // Deleted while still locked, since after the release it could be another's lock. The last
    // remove takes only an empty folder, so a newcomer's lock file keeps it there.
    ifPossible([&] { files_.remove(lock_->path()); });
    lock_.reset();
    fs::remove(folderOf(directory_), leftForTheNext);
}

fs::path Staging::tables() const {
    return folderOf(directory_) / "tablas";
}

void Staging::markComplete() {
    files_.syncDirectory(tables());
    files_.syncDirectory(folderOf(directory_));
    files_.syncDirectory(directory_);
    // Comes after the syncs above, or a crash could keep the mark and lose the entries it vouches
    // for.
    files_.open(markOf(directory_), FileSystem::IfMissing::Create)->sync();
    files_.syncDirectory(folderOf(directory_));
}

void Staging::moveIntoPlace() {
    std::set<fs::path> folders;
    for (const fs::path& file : filesUnder(tables())) {
        // For example, reemplazo/tablas/a/b.dbf is bound for a/b.dbf in the data directory. A run
        // cut off here leaves the rest under tables(), and the next one moves just those.
        const fs::path target = resolveCase(directory_ / file.lexically_relative(tables()));
        makeDirectories(target.parent_path());
        files_.rename(file, target);
        folders.insert(target.parent_path());
    }
    for (const fs::path& folder : folders)
        files_.syncDirectory(folder);
    files_.remove(markOf(directory_));
    // A mark that came back after a crash would declare the next, half-made replacement complete.
    files_.syncDirectory(folderOf(directory_));
}

} // namespace quorvane::table
