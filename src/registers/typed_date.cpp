/*
 * Turns a date into the texts of its three boxes and back, and judges those texts box by box. The
 * day and month checks look at numbers alone; the year check also goes through composed() and
 * date(), so it catches what the others let pass, such as 31/04. A text that is no number reads as
 * 0 and so lies outside each range.
 */
#include "registers/typed_date.h"

#include "text/formats.h"

namespace quorvane::registers {
namespace {

using text::Verdict;

bool within(const QString& typed, int lowest, int highest) {
    return typed.toInt() >= lowest && typed.toInt() <= highest;
}

} // namespace

TypedDate TypedDate::of(QDate date) {
    if (date.isNull())
        return {.year = "0"};
    return {date.toString("dd"), date.toString("MM"), date.toString("yyyy")};
}

QString TypedDate::composed() const {
    return text::zeroPadded(day, 2) + '/' + text::zeroPadded(month, 2) + '/' + year;
}

QDate TypedDate::date() const {
    return text::parseDate(composed());
}

Verdict TypedDate::checkDay(const DateWording& wording) const {
    if (day.isEmpty() && !wording.noDay.isEmpty())
        return Verdict::refuse(wording.noDay);
    return within(day, 1, 31) ? Verdict::pass() : Verdict::refuse("Numero de Dia invalido (Rango: 1-31)");
}

Verdict TypedDate::checkMonth(const DateWording& wording) const {
    if (month.isEmpty() && !wording.noMonth.isEmpty())
        return Verdict::refuse(wording.noMonth);
    if (!within(month, 1, 12))
        return Verdict::refuse(wording.badMonth);
    // 29 February depends on the year and is left to checkYear: 29/02/2023 passes here and is
    // refused there.
    return month.toInt() == 2 && within(day, 30, 31) ? Verdict::refuse(wording.notInFebruary) : Verdict::pass();
}

Verdict TypedDate::checkYear(const DateWording& wording, QDate today) const {
    if (year.isEmpty() && !wording.noYear.isEmpty())
        return Verdict::refuse(wording.noYear);
    if (!within(year, firstYear, today.year()))
        return Verdict::refuse("Numero de Año invalido ", "Debe ser Menor o igual a " + QString::number(today.year()));
    // A null QDate sorts before real dates, so without this step it would pass the comparison with
    // today.
    if (!date().isValid())
        return wording.notInCalendar;
    if (date() > today)
        return Verdict::refuse("Fecha Invalida ", "Debe ser Menor o igual " + text::formatDate(today));
    return Verdict::pass();
}

} // namespace quorvane::registers
