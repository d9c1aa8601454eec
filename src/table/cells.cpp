/*
 * Turns the text of cells into values and back. The parsers tell three outcomes apart: a blank
 * cell gives the value's default, a cell that is well formed to its last character gives its
 * value, and anything else gives nullopt.
 */
#include "table/cells.h"

#include "table/encoding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorvane::table {
namespace {

/// Some writers leave zero bytes where nothing was ever stored.
bool empty(std::string_view cell) {
    for (const char byte : cell)
        if (byte != ' ' && byte != '\0')
            return false;
    return true;
}

template <typename Value>
std::optional<Value> parse(std::string_view cell) {
    // Comes before the trimming because trim() strips blanks alone, not zero bytes.
    if (empty(cell))
        return Value{};
    cell = trim(cell);
    Value value{};
    const auto [end, failure] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12x" is refused by the
    // check on end.
    return failure == std::errc{} && end == cell.data() + cell.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<std::int64_t> parseInteger(std::string_view cell) {
    return parse<std::int64_t>(cell);
}

std::optional<double> parseNumber(std::string_view cell) {
    // Whole numbers take this way; "12.50" stops at the point, and a number beyond 64 bits is out
    // of range, so both go on to the parse as double.
    if (const auto whole = parseInteger(cell))
        return static_cast<double>(*whole);
    const auto value = parse<double>(cell);
    // from_chars also accepts "inf" and "nan", which must not pass as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Date> parseDate(std::string_view cell) {
    if (empty(cell))
        return Date{};
    if (cell.size() != 8)
        return std::nullopt;
    int digits = 0;
    for (const char digit : cell) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        digits = digits * 10 + (digit - '0');
    }
    // 20240229 splits into 2024, 202402 % 100 = 2 and 29. Eight zeros give the empty date, which
    // is let through although valid() refuses it.
    const Date date{digits / 10000, digits / 100 % 100, digits % 100};
    return date.empty() || date.valid() ? std::optional(date) : std::nullopt;
}

std::optional<bool> parseLogical(std::string_view cell) {
    if (empty(cell))
        return false;
    // In a cell of one character the search gives 0 or npos. A '?' is accepted and reads as false.
    if (cell.size() != 1 || cell.find_first_of("TtYyFfNn?") != 0)
        return std::nullopt;
    return cell.find_first_of("TtYy") == 0;
}

std::string formatNumber(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // to_chars alone would write 0.125 with two decimals as 0.12; here 12.5 is rounded to 13
    // first, which gives 0.13. From 2^52 on a double has no fraction left to round.
    if (std::abs(number * scale) < 0x1p52)
        number = std::round(number * scale) / scale + 0.0; // the sum turns -0 into 0
    // The largest double has 309 digits before the point; with sign and point, 289 places remain
    // for decimals.
    std::array<char, 600> digits;
    return {
        digits.data(),
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed, decimals).ptr};
}

std::string formatDate(Date date) {
    // The year 7, month 3, day 5 gives 70305, then "00070305". The empty date becomes eight zeros,
    // which parseDate() reads back as empty.
    const std::string digits = std::to_string(date.year * 10000LL + date.month * 100LL + date.day);
    return digits.size() < 8 ? std::string(8 - digits.size(), '0') + digits : digits;
}

} // namespace quorvane::table
