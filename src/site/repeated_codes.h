#pragma once

#include "site/tables/declaration.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace quorvane::site {

/// Finds, as the rows of a catalog are read one after another, each that repeats the code of an earlier one. Set-up
/// and the catalog update go by it, so that no catalog comes in with two rows of one code.
class RepeatedCodes {
public:
    explicit RepeatedCodes(const Declaration& table) : table_(table) {}

    /// Where the row of the same code stood, when one came before: a place is whatever the caller counts by, a line
    /// of a file or a row of a table. Nothing for a new code, and for every row of a table that no code names.
    std::optional<long long> earlier(const table::RowView& row, long long place);

private:
    const Declaration& table_;
    std::unordered_map<std::string, long long> places_;
};

} // namespace quorvane::site
