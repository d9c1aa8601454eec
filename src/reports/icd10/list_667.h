#pragma once

#include <span>
#include <string_view>

namespace quorvane::reports {

/// One of the six broad groups of the 6/67 mortality list of the Pan American Health Organization, or the
/// ill-defined causes.
struct BroadGroup667 {
    std::string_view key; ///< "0" to "6"
    std::string_view title;
};

/// A row of the 6/67 list.
struct Subgroup667 {
    std::string_view key;       ///< "000" to "614"; the first digit is the key of the broad group
    std::string_view intervals; ///< codes and ranges, as in "A20, A44, A75-A79"
    std::string_view title;

    [[nodiscard]] const BroadGroup667& broadGroup() const;
};

/// The ill-defined causes and the six broad groups, in key order.
std::span<const BroadGroup667> broadGroups667();

/// The ill-defined causes and the 67 subgroups, in key order.
std::span<const Subgroup667> subgroups667();

/// The row of a death with this basic cause and sex code; null when the list has none.
///
/// The sex decides only for breast cancer (C50): row 206 for a woman ("2"), 214 for a man ("1"), none for any other.
/// Where a code must have one row whatever the sex, as in a catalog, it is the woman's.
const Subgroup667* subgroup667Of(std::string_view code, std::string_view sex = "2");

} // namespace quorvane::reports
