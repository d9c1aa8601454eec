#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvane::table {

/// A row's place in its table, from 1. It changes only when the table is packed or replaced.
using RecordNumber = std::uint32_t;

/// The letter that the file holds. A table from elsewhere may bring others; their cells are carried unchanged.
enum class Type : char { Text = 'C', Number = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

/// A handle on one cell, good for every row of the Layout that gave it. Copy it freely.
class Column {
public:
    /// No column: what an optional column is when left out.
    constexpr Column() = default;
    explicit operator bool() const { return width_ != 0; }

    /// In lower case; the file holds it in upper case.
    std::string_view name() const { return name_.data(); }
    Type type() const { return type_; }
    std::size_t offset() const { return offset_; }
    std::size_t width() const { return width_; }
    int decimals() const { return decimals_; }

    bool operator==(const Column&) const = default;

private:
    friend class Layout;

    std::array<char, 11> name_{};
    Type type_ = Type::Text;
    std::uint16_t offset_ = 0;
    std::uint16_t width_ = 0;
    std::uint8_t decimals_ = 0;
};

} // namespace quorvane::table
