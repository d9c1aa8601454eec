#pragma once

#include "reports/icd10/code_range.h"

#include <span>
#include <string_view>

namespace quorvane::reports {

/// A chapter of ICD-10. Titles, here and in the other maps, are UTF-8.
struct Chapter {
    std::string_view key;     ///< "01" to "21"
    std::string_view numeral; ///< "I" to "XXI"
    CodeRange codes;
    std::string_view title;
};

/// The 21 chapters, in key order.
std::span<const Chapter> chapters();

/// The chapter of a code; null for one between two chapters, as the U codes are.
const Chapter* chapterOf(std::string_view code);

} // namespace quorvane::reports
