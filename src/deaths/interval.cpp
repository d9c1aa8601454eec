/*
 * Turns a typed interval into the wording that the certificate stores, then weighs it against the
 * age at death. The form decides which letters get through; the table of units gives each letter
 * its wording and the unit in which it is compared.
 */
#include "deaths/interval.h"

#include <QRegularExpression>

#include <algorithm>

namespace quorvane::deaths {
namespace {

using catalogs::AgeUnit;
using text::Verdict;

struct Unit {
    QStringView letter;
    const char* one;
    const char* many;
    AgeUnit asAge; ///< None for the units that are not held against the age
};

constexpr Unit units[] = {
    {u"A", " Año", " Años", AgeUnit::Years},      {u"M", " Mes", " Meses", AgeUnit::Months},
    {u"S", " Semana", " Semanas", AgeUnit::None}, {u"D", " Día", " Días", AgeUnit::Days},
    {u"H", " Hora", " Horas", AgeUnit::Hours},    {u"X", " Minutos", " Minutos", AgeUnit::None},
};

Verdict longerThan(catalogs::Age age) {
    return Verdict::refuse(" El tiempo de la enfermedad es mayor que la edad",
                           " especificada " + QString::number(age.number).rightJustified(3) + age.unitName().left(1) +
                               " (verifique informacion)");
}

} // namespace

Interval readInterval(const QString& typed, catalogs::Age age) {
    // An I, with or without digits before it, leaves the first group empty, so "I" and "12i" both
    // give "Ignorado" and are not held against the age.
    static const QRegularExpression form("^(?:([0-9]{1,4})([AMSDHX]?)|[0-9]{0,4}I)$");
    const auto parts = form.match(typed.trimmed().toUpper());
    if (!parts.hasMatch())
        return {.verdict = Verdict::refuse(" El tiempo debe contener como máximo 4 dígitos númericos",
                                           " y una de las letras indicadas(A/M/D/H)")};
    const QString digits = parts.captured(1);
    if (digits.isEmpty())
        return {.text = unknownInterval};

    const QString letter = parts.captured(2).isEmpty() ? "A" : parts.captured(2);
    // The search result is used without a test for the end, so each letter that the form accepts
    // needs its entry in `units`.
    const Unit& unit = *std::ranges::find(units, QStringView(letter), &Unit::letter);
    const catalogs::Age length{digits.toInt(), unit.asAge};
    const bool tooLong = age.unit != AgeUnit::NotStated && length.inHours() > age.inHours();
    // The wording comes back even with a refusal: "2m" at an age of one month gives "2 Meses" and
    // longerThan.
    return {digits + (length.number > 1 ? unit.many : unit.one), tooLong ? longerThan(age) : Verdict::pass()};
}

} // namespace quorvane::deaths
