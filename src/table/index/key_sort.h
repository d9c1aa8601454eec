#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvane::table {

/// In sorted order the keys lie all over memory, so whoever goes through them asks for each this many keys early.
constexpr std::size_t lookAhead = 16;

/// The numbers, from 0, of the keys that lie side by side in `keys`, in the order of their bytes. Equal keys keep
/// their order.
std::vector<std::uint32_t> sortedOrder(std::string_view keys, std::size_t keySize);

} // namespace quorvane::table
