#include "setup/trial.h"

#include "setup/starter_tables.h"
#include "table/file.h"

#include <QDir>

#include <cstdlib>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;

/// A trial folder is named so, and holds its lock file for as long as its set-up runs. One whose lock can be taken
/// is left from a set-up that was cut off, since a lock ends with its process.
constexpr std::string_view trialPrefix = "quorvane-prueba-";
const fs::path lockName = "en-uso";
constexpr table::ByteRange lockByte{.start = 0, .length = 1};

/// Takes out the trial folders that no running set-up holds: a folder of that name with its lock free, or an empty
/// one, which a set-up cut off before it could make its lock file leaves. A folder whose lock file this login cannot
/// write is another's.
void takeOutAbandonedTrials(const fs::path& temporary) {
    std::error_code unseen;
    for (fs::directory_iterator entry(temporary, unseen), end; !unseen && entry != end; entry.increment(unseen)) {
        if (!entry->path().filename().native().starts_with(trialPrefix) || !entry->is_directory(unseen) ||
            entry->is_symlink(unseen))
            continue;
        std::error_code ignored;
        if (!fs::exists(entry->path() / lockName, ignored)) {
            fs::remove(entry->path(), ignored); // only when it is empty
            continue;
        }
        try {
            const auto lock = table::systemFiles().open(entry->path() / lockName, table::FileSystem::IfMissing::Fail);
            if (lock->writable() && lock->tryLock(lockByte, table::LockMode::Exclusive))
                fs::remove_all(entry->path(), ignored);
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
    ~TrialFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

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
