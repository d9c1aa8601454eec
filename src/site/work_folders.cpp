#include "site/work_folders.h"

#include "site/tables.h"
#include "table/batch.h"
#include "table/file_names.h"
#include "table/replacement.h"

#include <algorithm>
#include <set>

namespace quorvane::site {
namespace {

using Path = std::filesystem::path;
using IfMissing = table::FileSystem::IfMissing;

Path lockFileOf(const Site& site) {
    return site.crutadata() / "flujo.lck";
}

std::string noteOf(table::File& lock) {
    std::string note(std::min<std::uint64_t>(lock.size(), 8), '\0');
    note.resize(lock.read(0, note));
    return note;
}

bool hasExtension(const Path& file, std::initializer_list<std::string_view> extensions) {
    const std::string extension = file.extension().string();
    return std::ranges::any_of(extensions,
                               [&](std::string_view each) { return table::equalIgnoringCase(extension, each); });
}

/// What an unpacking, a send or a restore writes in `Recep`: tables, never archives.
bool isTableFile(const Path& file) {
    return hasExtension(file, {".dbf", ".cdx", ".fpt", ".jnl"});
}

} // namespace

std::unique_ptr<WorkFolders> WorkFolders::take(const Site& site) {
    auto lock = site.files().open(lockFileOf(site), IfMissing::Create);
    if (!lock->tryLock({}, table::LockMode::Exclusive))
        return nullptr;
    auto folders = std::unique_ptr<WorkFolders>(new WorkFolders(std::move(lock)));
    folders->fill(Use::Recep);
    return folders;
}

WorkFolders::~WorkFolders() {
    try {
        lock_->resize(0);
    } catch (const table::Error&) {
        // The next start then tidies what this work left, which is only what it had finished.
    }
}

// Not synced: after a power cut the note may be lost, and the next work removes the rest.
void WorkFolders::fill(Use use) {
    if (note_.find(static_cast<char>(use)) != std::string::npos)
        return;
    note_ += static_cast<char>(use);
    lock_->write(0, note_);
}

void removeFiles(table::FileSystem& files, const Path& folder, const std::function<bool(const Path&)>& chosen) {
    std::error_code failure;
    const std::filesystem::directory_iterator entries(folder, failure);
    if (failure)
        throw table::Error(table::Error::Kind::Io, folder);
    for (const auto& entry : entries)
        if (!entry.is_directory(failure) && chosen(entry.path()))
            files.remove(entry.path());
}

void tidyAfterCutWork(const Site& site) {
    try {
        table::Replacement::tidy(site.crutadata(), site.files());
        // Each folder of tables once, its case resolved once, and not a look at each table's file.
        std::set<Path> folders{site.crutadata()};
        for (const Declaration* declared : allTables())
            folders.insert((site.crutadata() / declared->file()).parent_path());
        for (const Path& folder : folders)
            table::tidyGroups(table::resolveCase(folder), site.files());
        if (!table::existsIgnoringCase(lockFileOf(site)))
            return;
        const auto lock = site.files().open(lockFileOf(site), IfMissing::Fail);
        if (!lock->tryLock({}, table::LockMode::Exclusive))
            return;
        const std::string note = noteOf(*lock);
        if (note.empty())
            return;
        std::error_code absent;
        if (note.find(static_cast<char>(WorkFolders::Use::Recep)) != std::string::npos &&
            std::filesystem::is_directory(site.crutarece(), absent))
            removeFiles(site.files(), site.crutarece(), isTableFile);
        // A copy of a replaced catalog that was being kept, and with a backup, the copies of its tables.
        const bool backup = note.find(static_cast<char>(WorkFolders::Use::Backup)) != std::string::npos;
        if (std::filesystem::is_directory(site.crutaback(), absent))
            removeFiles(site.files(), site.crutaback(), [&](const Path& file) {
                return hasExtension(file, {".tmp"}) || (backup && hasExtension(file, {".dbf"}));
            });
        lock->resize(0);
    } catch (const table::Error&) {
        // A data directory that cannot be tidied may still be worked in; the next work empties its folders.
    }
}

} // namespace quorvane::site
