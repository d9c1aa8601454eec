#pragma once

#include <string_view>

/// The codes of a record's `estado`: `row.text(defunciones.estado) == state::annulled`.
namespace quorvane::site::state {

inline constexpr std::string_view unsent = "N"; ///< keyed or received here, and not yet sent on
inline constexpr std::string_view sent = "E";
inline constexpr std::string_view modified = "M"; ///< changed since it was sent or resent
inline constexpr std::string_view resent = "R";
inline constexpr std::string_view annulled = "A"; ///< for good: the row stays, and never changes state again

} // namespace quorvane::site::state
