#pragma once

#include "catalogs/icd_catalog.h"

#include <QSet>

#include <unordered_map>

namespace quorvane::deaths {

/// Judges the basic cause of stored records. A register repeats a few thousand causes, so each answer of the code lists
/// and of the catalog is asked for once and remembered.
class Inspector {
public:
    explicit Inspector(const site::Site& site);

    /// The flag columns that the record deserves and lacks. A corrected record is never flagged again.
    [[nodiscard]] std::vector<const table::Column*> missingFlags(const table::RowView& row);

private:
    /// What holds of a cause for one sex.
    struct Cause {
        bool notBasic = false;
        bool trivial = false;
        bool againstSex = false;
        bool limitsAge = false;
    };

    [[nodiscard]] const Cause& causeOf(const table::RowView& row);
    [[nodiscard]] bool doubtsAge(const table::RowView& row, const Cause& cause);

    catalogs::IcdCatalog cie10_;
    QSet<QString> codesWithLimits_; ///< few, and read in one pass: far quicker than a look-up for each cause
    std::unordered_map<std::uint64_t, Cause> causes_;
    std::unordered_map<std::uint64_t, bool> plausibleAges_;
};

} // namespace quorvane::deaths
