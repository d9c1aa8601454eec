#pragma once

#include "site/site.h"

/// The work folders `Recep` and `Backup`, which one exchange work at a time fills, and what a work that was cut off
/// leaves in them.
namespace quorvane::site {

/// The sole use of the work folders while it lives: a lock on `flujo.lck`, which ends with the process. The file also
/// notes which folders the work is filling, and the note is cleared when the work ends by itself; a note that is found
/// with the lock free therefore tells of a work that a kill or a power cut stopped.
class WorkFolders {
public:
    enum class Use : char {
        Recep = 'R',  ///< tables unpacked or written there
        Backup = 'B', ///< the copies of a backup there
    };

    /// Nothing while another work has them.
    static std::unique_ptr<WorkFolders> take(const Site& site);
    WorkFolders(const WorkFolders&) = delete;
    ~WorkFolders();

    /// From now on a cut would leave files of this work there.
    void fill(Use use);

private:
    explicit WorkFolders(std::unique_ptr<table::File> lock) : lock_(std::move(lock)) {}

    std::unique_ptr<table::File> lock_;
    std::string note_;
};

/// Removes the files that stand directly in a folder and are chosen. A folder that cannot be read is an Error.
void removeFiles(table::FileSystem& files, const std::filesystem::path& folder,
                 const std::function<bool(const std::filesystem::path&)>& chosen);

/// After the engine's own recovery, removes what a work cut off in the data directory left there: the tables in
/// `Recep`, a backup's copies in `Backup`, a replacement of tables that never reached its commit, and the files that
/// tied together the tables of a commit, once the changes of those tables are settled. Archives stay,
/// and nothing is touched while another work is under way. It never fails: what stays, the next work removes.
void tidyAfterCutWork(const Site& site);

} // namespace quorvane::site
