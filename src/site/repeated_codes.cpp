/*
 * Maps each code to the first place it was seen at: for one code at 3, 7 and 9, both repeats
 * answer 3.
 */
#include "site/repeated_codes.h"

namespace quorvane::site {

std::optional<long long> RepeatedCodes::earlier(const table::RowView& row, long long place) {
    if (table_.rowCode().parts().empty())
        return std::nullopt;
    if (const auto [first, added] = places_.emplace(table_.rowCode().of(row), place); !added)
        return first->second;
    return std::nullopt;
}

} // namespace quorvane::site
