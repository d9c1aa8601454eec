#pragma once

#include "text/verdict.h"

#include <QDate>

namespace quorvane::registers {

/// The registers hold nothing older.
inline constexpr int firstYear = 1998;

/// What the boxes of a date say when they refuse it. The certificates word the same faults differently.
struct DateWording {
    /// For an empty box. Without such a text, an empty box is refused as out of range.
    QString noDay;
    QString noMonth;
    QString noYear;

    QString badMonth = "Numero de Mes invalido (Rango: 1-12)";
    QString notInFebruary = "El dia No corresponde al Mes";
    text::Verdict notInCalendar = text::Verdict::refuse("    Fecha Invalida");
};

/// A date as it stands in its three boxes, without blanks.
struct TypedDate {
    QString day;
    QString month;
    QString year;

    /// The null date shows no day, no month and the year 0.
    [[nodiscard]] static TypedDate of(QDate date);

    [[nodiscard]] bool isBlank() const { return day.isEmpty() && month.isEmpty() && year.toInt() == 0; }

    /// As day/month/year, the first two filled with zeros to two digits.
    [[nodiscard]] QString composed() const;

    /// The null date when the calendar has no such day.
    [[nodiscard]] QDate date() const;

    // One check for each box. Only that of the year judges the date as a whole.
    [[nodiscard]] text::Verdict checkDay(const DateWording& wording) const;
    [[nodiscard]] text::Verdict checkMonth(const DateWording& wording) const;
    [[nodiscard]] text::Verdict checkYear(const DateWording& wording, QDate today) const;
};

} // namespace quorvane::registers
