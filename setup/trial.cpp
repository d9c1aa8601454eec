#include "setup/trial.h"

#include "setup/starter_tables.h"
#include "table/file.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;

/// A trial folder is named so, and holds its lock file for as long as its set-up runs. One whose lock can be taken
/// is left from a set-up that was cut off, since a lock ends with its process.
constexpr std::string_view trialPrefix = "quorvane-prueba-";
const fs::path lockName = "en-uso";
constexpr table::ByteRange lockByte{.start = 0, .length = 1};

/// Everything in a trial folder but its lock file.
void takeOutAllButLock(const fs::path& folder) {
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end; entry.increment(ignored))
        if (entry->path().filename() != lockName) {
            std::error_code each;
            fs::remove_all(entry->path(), each);
        }
}

/// A trial folder, its lock file last, so that one cut off meanwhile is still known for a trial's that nobody holds.
void takeOut(const fs::path& folder) {
    takeOutAllButLock(folder);
    std::error_code ignored;
    fs::remove(folder / lockName, ignored);
    fs::remove(folder, ignored);
}

/// Whether this login made the folder. As root, the lock file of another login's trial could be written, and its
/// folder taken out with the files in it; that login's set-ups take out their own.
bool madeByThisLogin(const fs::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

/// Takes out, of the trial folders that this login made, those that no running set-up holds: one with its lock free, or
/// one without its lock file. A set-up makes its lock file before anything else in its folder, and takes it out after
/// all else, so a folder without one is empty, and may be one that its set-up has just made, or is one that an earlier
/// set-up, which took its lock file out first, was cut off while it took out.
void takeOutAbandonedTrials(const fs::path& temporary) {
    std::error_code unseen;
    for (fs::directory_iterator entry(temporary, unseen), end; !unseen && entry != end; entry.increment(unseen)) {
        if (!entry->path().filename().native().starts_with(trialPrefix) || !entry->is_directory(unseen) ||
            entry->is_symlink(unseen) || !madeByThisLogin(entry->path()))
            continue;
        std::error_code ignored;
        // Empty, it may be one that its set-up has just made, whose lock file is then refused, and it makes another.
        if (fs::is_empty(entry->path(), ignored)) {
            fs::remove(entry->path(), ignored);
            continue;
        }
        if (!fs::exists(entry->path() / lockName, ignored)) {
            takeOut(entry->path());
            continue;
        }
        try {
            const auto lock = table::systemFiles().open(entry->path() / lockName, table::FileSystem::IfMissing::Fail);
            if (lock->writable() && lock->tryLock(lockByte, table::LockMode::Exclusive))
                takeOut(entry->path());
        } catch (const table::Error&) {
            // Gone meanwhile, or not this login's.
        }
    }
}

/// A folder of the set-up's own for its trial, under its lock; taken out when it ends.
class TrialFolder {
public:
    /// Empty when none can be made.
    static std::unique_ptr<TrialFolder> make(const fs::path& temporary) {
        // Another set-up that tidies may take a folder between its making and its lock; then another is made.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::string name = (temporary / (std::string(trialPrefix) + "XXXXXX")).native();
            if (::mkdtemp(name.data()) == nullptr)
                return nullptr;
            try {
                auto lock = table::systemFiles().open(fs::path(name) / lockName, table::FileSystem::IfMissing::Create);
                if (lock->tryLock(lockByte, table::LockMode::Exclusive) && lock->stillNamed())
                    return std::unique_ptr<TrialFolder>(new TrialFolder(name, std::move(lock)));
            } catch (const table::Error&) {
            }
            std::error_code ignored;
            fs::remove_all(name, ignored);
        }
        return nullptr;
    }
    TrialFolder(const TrialFolder&) = delete;
    TrialFolder& operator=(const TrialFolder&) = delete;
    /// Its lock is held until all is gone.
    ~TrialFolder() { takeOut(path_); }

    const fs::path& path() const { return path_; }

private:
    TrialFolder(fs::path path, std::unique_ptr<table::File> lock) : path_(std::move(path)), lock_(std::move(lock)) {}

    fs::path path_;
    std::unique_ptr<table::File> lock_;
};

} // namespace

void tryOut(const Options& options) {
    const fs::path temporary = text::toPath(QDir::tempPath());
    takeOutAbandonedTrials(temporary);
    const auto trial = TrialFolder::make(temporary);
    // A trial that cannot be written tells nothing of the installation, which tells its own faults when it is made.
    if (!trial)
        return;
    const fs::path directory = trial->path() / "instalacion";
    std::vector<Account> accounts = options.accounts;
    for (Account& account : accounts)
        account.password = "x";
    try {
        fs::create_directory(directory);
        createTables(directory, options.catalogs);
        createAccounts(site::Site(directory, directory), accounts, "x");
    } catch (const table::Error&) {
        // Likewise: the trial's disk is not the installation's.
    } catch (const fs::filesystem_error&) {
    }
}

} // namespace quorvane::setup
