#pragma once

#include "site/work_folders.h"

namespace quorvane::exchange {

/// The sole use of `Recep` and `Backup`, and with them of the package counters, for as long as this lives. The lock
/// ends with the process, so a kill leaves none behind; what the work had written there, the next start removes.
class WorkArea {
public:
    using Path = std::filesystem::path;

    /// Makes a folder that is missing. Throws Stopped while another operation has the area.
    explicit WorkArea(const site::Site& site);

    const Path& recep() const { return recep_; }
    const Path& backup() const { return backup_; }

    /// Removes the files that stand directly in `Recep`, but for the archive that the clerk picked.
    void emptyRecep(const Path& picked = {}) const;
    /// Whether these files all stand in `Recep`.
    bool holds(const std::vector<Path>& files) const;
    /// Removes them from `Recep`. A failure here is not the one to report, and the next work removes them.
    void removeFromRecep(const std::vector<Path>& files) const noexcept;
    void removeTablesFromBackup() const;
    /// Throws Stopped for `Recep`, where the next operation would delete the archive.
    void checkDestination(const Path& directory) const;

private:
    table::FileSystem& files_;
    std::unique_ptr<site::WorkFolders> folders_;
    Path recep_;
    Path backup_;
};

} // namespace quorvane::exchange
