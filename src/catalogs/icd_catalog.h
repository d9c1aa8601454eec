#pragma once

#include "catalogs/age.h"
#include "site/site.h"

namespace quorvane::catalogs {

/// One row of `catcie10`.
struct IcdEntry {
    QString cod;
    QString desc;
    std::optional<AgeLimits> ageLimits; ///< nothing for a code that is plausible at any age
};

/// The ICD-10 catalog. Codes may be given in any case and with blanks; a blank one finds nothing.
class IcdCatalog {
public:
    explicit IcdCatalog(const site::Site& site) : cie10_(site.open(site::catcie10)) {}

    /// That very code: a category does not find its subdivisions.
    [[nodiscard]] std::optional<IcdEntry> find(const QString& code) const;

    /// The first code that begins so, for a description that follows the typing.
    [[nodiscard]] std::optional<IcdEntry> findBeginning(const QString& beginning) const;

    /// The title of that very code; empty when the catalog lacks it.
    [[nodiscard]] QString describe(const QString& code) const { return find(code).value_or(IcdEntry{}).desc; }

private:
    table::Table cie10_;
};

} // namespace quorvane::catalogs
