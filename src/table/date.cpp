/*
 * Checks dates and converts them to day numbers and back through the days that std::chrono counts
 * from 1 January 1970, with 0 reserved for the empty date.
 */
#include "table/date.h"

#include <chrono>

namespace quorvane::table {
namespace {

constexpr int dayNumberOf1970 = 2440588;

std::chrono::year_month_day civil(const Date& date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

} // namespace

bool Date::valid() const {
    // The ranges are tested first because std::chrono does not keep numbers that are too large for
    // its narrow fields, and ok() might then accept another date.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && civil(*this).ok();
}

int Date::dayNumber() const {
    return empty() ? 0
                   : static_cast<int>(std::chrono::sys_days(civil(*this)).time_since_epoch().count()) + dayNumberOf1970;
}

Date Date::fromDayNumber(int number) {
    if (number == 0)
        return {};
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(number - dayNumberOf1970))};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

} // namespace quorvane::table
