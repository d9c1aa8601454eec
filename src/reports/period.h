#pragma once

#include "table/date.h"

#include <QDate>
#include <QString>

namespace quorvane::reports {

/// The days from one date to another, both included.
///
/// An empty date comes before every other. So a record without a date lies only in a period without a start, and a
/// period without an end holds no dated record.
class Period {
public:
    Period() = default;
    Period(QDate first, QDate last);

    /// From 365 days before a day up to that day, which is what the date boxes start with.
    static Period yearUpTo(QDate day) { return {day.addDays(-365), day}; }
    static Period calendarYear(int year) { return {{year, 1, 1}, {year, 12, 31}}; }

    QDate first() const;
    QDate last() const;
    bool holds(table::Date date) const { return first_ <= date && date <= last_; }

    /// As the headings show it: "01/01/2024 al 31/12/2024".
    QString glo_crangfecha() const;

private:
    table::Date first_;
    table::Date last_;
};

} // namespace quorvane::reports
