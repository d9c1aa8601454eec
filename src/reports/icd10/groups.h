#pragma once

#include "reports/icd10/code_range.h"

#include <span>
#include <string_view>

namespace quorvane::reports {

/// A group (block) of ICD-10; where blocks nest, the widest. Its chapter is `chapterOf(codes.first)`.
struct Group {
    std::string_view key; ///< "001" to "203"
    CodeRange codes;
    std::string_view title;
};

/// The 203 groups of chapters I to XX, in key order.
std::span<const Group> groups();

/// The group of a code; null for one between two groups, or of chapter XXI.
const Group* groupOf(std::string_view code);

} // namespace quorvane::reports
