#pragma once

#include <string_view>

namespace quorvane::reports {

/// The ICD-10 codes from one bound to another, both included, written without the point.
///
/// A code is compared over the length of each bound: "A09" takes in A09 and A090 to A099, "A852" only itself.
struct CodeRange {
    std::string_view first;
    std::string_view last;

    [[nodiscard]] constexpr bool endsBefore(std::string_view code) const { return last < code.substr(0, last.size()); }
    [[nodiscard]] constexpr bool holds(std::string_view code) const {
        return code.substr(0, first.size()) >= first && !endsBefore(code);
    }
};

} // namespace quorvane::reports
