#pragma once

#include "site/site.h"

namespace quorvane::exchange {

/// The sole use of `Recep` and `Backup`, and with them of the package counters, for as long as this lives. The lock
/// ends with the process, so a kill leaves none behind.
class WorkArea {
public:
    using Path = std::filesystem::path;

    /// Makes a folder that is missing. Throws Stopped while another operation has the area.
    explicit WorkArea(const site::Site& site);

    const Path& recep() const { return recep_; }
    const Path& backup() const { return backup_; }

    /// Removes the files that stand directly in `Recep`, but for the archive that the clerk picked.
    void emptyRecep(const Path& picked = {}) const;
    void removeTablesFromBackup() const;
    /// Throws Stopped for `Recep`, where the next operation would delete the archive.
    void checkDestination(const Path& directory) const;

private:
    void removeFiles(const Path& folder, const std::function<bool(const Path&)>& chosen) const;

    table::FileSystem& files_;
    std::unique_ptr<table::File> lock_;
    Path recep_;
    Path backup_;
};

} // namespace quorvane::exchange
