#pragma once

#include <compare>

namespace quorvane::table {

/// A day of the Gregorian calendar, or the empty date (all zero), which comes before every other.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool empty() const { return *this == Date{}; }
    /// Whether the calendar has this day, in the years 1 to 9999.
    bool valid() const;
    /// The Julian day, as QDate counts it; 0 for the empty date.
    int dayNumber() const;
    static Date fromDayNumber(int number);

    auto operator<=>(const Date&) const = default;
};

} // namespace quorvane::table
