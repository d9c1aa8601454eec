#include "table/storage/opening.h"

#include "table/file_names.h"
#include "table/storage/staging.h"

namespace quorvane::table {
namespace fs = std::filesystem;

std::unique_ptr<File> claim(FileSystem& files, const Location& location, LockMode mode,
                            FileSystem::IfMissing ifMissing) {
    const fs::path directory = resolveCase(location.directory);
    std::unique_ptr<File> dbf;
    bool locked = false;
    const auto openAndLock = [&] {
        dbf.reset();
        Staging::finishPending(files, directory);
        dbf = files.open(resolveCase(directory / location.file), ifMissing);
        locked = dbf->tryLock(lock_bytes::open, mode);
        return !Staging::pending(directory) && dbf->stillNamed(); // a replacement may have come in between
    };
    const auto attempt = [&] {
        patiently(directory / location.file, openAndLock);
        return locked;
    };
    // Whoever has a table exclusively is soon done; whoever has it shared may keep it open all day.
    const bool claimed =
        mode == LockMode::Shared ? withRetries(attempt) : attempt() && !heldElsewhere(*dbf, lock_bytes::writer);
    return claimed ? std::move(dbf) : nullptr;
}

std::shared_ptr<Store> openStore(FileSystem& files, const Location& location, LockMode mode, const Schema* declared) {
    auto dbf = claim(files, location, mode);
    if (!dbf)
        return nullptr;
    auto store = std::make_shared<Store>(files, std::move(dbf), mode, declared);
    store->read(declared && !declared->tags().empty() ? Store::Need::Index : Store::Need::Rows, [] { return true; });
    // A commit of several tables that was cut off before its first journal named its group, or after its change took
    // effect, leaves a group file that no settling of a journal comes to.
    ifPossible([&] { static_cast<void>(JournalGroup::tidyFolder(files, store->dbf().path().parent_path())); });
    return store;
}

void createFiles(FileSystem& files, const Location& location, const Layout& layout) {
    const fs::path path = resolveCase(location.directory / location.file);
    const std::string bytes = Header::emptyTable(layout, path);
    if (location.file.has_parent_path())
        makeDirectories(path.parent_path());
    const auto dbf = claim(files, location, LockMode::Exclusive, FileSystem::IfMissing::Create);
    if (!dbf)
        throw Error(Error::Kind::InUse, path);

    files.remove(Journal::pathFor(path));
    dbf->resize(0);
    files.remove(companionOf(path, ".cdx"));
    files.remove(companionOf(path, ".fpt"));
    if (!layout.memoColumns().empty())
        MemoFile::format(*files.open(companionOf(path, ".fpt"), FileSystem::IfMissing::Create));
    dbf->write(0, bytes);
    dbf->sync();
    files.syncDirectory(path.parent_path());
}

} // namespace quorvane::table
