#pragma once

#include "exchange/arrived_table.h"
#include "exchange/catalog_lists.h"
#include "exchange/progress.h"
#include "exchange/work_area.h"

namespace quorvane::exchange {

/// A package of catalogs from the central office, unpacked.
class CatalogUpdate {
public:
    /// An archive that cannot be unpacked, a cancel, or a catalog in which a code repeats throws Stopped or a
    /// table::Error, and leaves nothing unpacked.
    CatalogUpdate(const site::Site& site, const site::Register& which, const std::filesystem::path& archive,
                  const Progress& progress = {});

    /// Those of the register's list that the package brings.
    const std::vector<UpdatedCatalog>& catalogs() const { return catalogs_; }

    /// Replaces the table whole, with every tag, and keeps the one replaced in `Backup`. False when it is in use; an
    /// unsound table is a table::Error, and its file is then removed. Either way ours stays as it was.
    [[nodiscard]] bool replace(const site::Declaration& declared) const;

private:
    bool replace(const site::Declaration& declared, const ArrivedTable& arrived) const;
    void keepReplaced(const site::Declaration& declared) const;

    const site::Site& site_;
    WorkArea area_;
    std::vector<UpdatedCatalog> catalogs_;
};

} // namespace quorvane::exchange
