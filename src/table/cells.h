#pragma once

#include "table/date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The stored forms of numbers, dates and logical values. Parsing gives the empty value for a blank cell, and nothing
/// for a garbled one. None of it depends on the locale.
namespace quorvane::table {

std::optional<std::int64_t> parseInteger(std::string_view cell);
std::optional<double> parseNumber(std::string_view cell);
std::optional<Date> parseDate(std::string_view cell);
std::optional<bool> parseLogical(std::string_view cell);

/// With exactly that many decimals, a half rounded away from zero.
std::string formatNumber(double number, int decimals);
/// As YYYYMMDD.
std::string formatDate(Date date);

} // namespace quorvane::table
