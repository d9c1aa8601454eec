/*
 * Decides whether the numeric boxes of the birth form hold acceptable values, and words the
 * refusals. The limits are handed in by the caller, so nothing is read or stored here. The use
 * matters in three ways: the wording of a range, whether an unspecified age passes, and how a
 * total of pregnancies is suggested.
 */
#include "births/field_checks.h"

#include "births/certificate.h"

namespace quorvane::births {
namespace {

using text::Verdict;

constexpr int moreThanThree = 4;

// The width pads with spaces on the left: a minimum of 5 is shown as " 5" at width 2.
QString spelled(const QString& pattern, Bounds bounds, int width = 2) {
    return pattern.arg(bounds.minimum, width).arg(bounds.maximum, width);
}

/// Only the entry screen names the unit.
QString outOfRange(const QString& withUnits, Bounds bounds, Use use, int width = 2) {
    return spelled(use == Use::Entry ? withUnits : " No esta dentro del rango %1-%2", bounds, width);
}

Verdict countRefused(const QString& complaint, Bounds bounds) {
    return Verdict::refuse(complaint, spelled(" No esta dentro del Rango(%1-%2)", bounds));
}

} // namespace

Verdict checkWeight(int grams, Bounds bounds, Use use) {
    if (bounds.hold(grams) || grams == 1 || grams == 9999)
        return Verdict::pass();
    return Verdict::refuse(" Peso Invalido", outOfRange(" No esta dentro del rango (de %1gr a %2gr )", bounds, use, 4));
}

Verdict checkWeeks(int weeks, Bounds bounds, Use use) {
    if (bounds.hold(weeks))
        return Verdict::pass();
    return Verdict::refuse(" Duracion de Embarazo Invalido",
                           outOfRange(" No esta dentro del rango (de %1sem a %2sem )", bounds, use));
}

Verdict checkMotherAge(int years, Bounds bounds, Use use, int storedYears) {
    // Correcting a stored age of 30 to 99 is refused unless the limits themselves take in 99; a
    // stored 99 may stay.
    if (bounds.hold(years) || (years == unspecified && (use == Use::Entry || storedYears == unspecified)))
        return Verdict::pass();
    return Verdict::refuse(use == Use::Entry ? " Edad Invalida." : " Edad Invalida",
                           outOfRange(" No esta dentro del rango (de %1años a %2 años )", bounds, use));
}

Verdict checkCount(int count, Bounds bounds, const QString& complaint) {
    return bounds.hold(count) ? Verdict::pass() : countRefused(complaint, bounds);
}

Verdict checkPregnancies(int total, Outcomes outcomes, Bounds bounds) {
    // With 3 alive, 1 dead and 1 abortion, a total of 6 is refused whatever the limits. A total
    // below 5 can pass, since one pregnancy may bring several children.
    if (total > outcomes.sum())
        return Verdict::refuse("El total de embarazos no puede ser mayor que",
                               "la suma de NºHijos,NºFallecidos y NºAbortos");
    return bounds.hold(total) ? Verdict::pass() : pregnanciesOutOfRange(bounds);
}

// Apart from checkPregnancies, so that a caller with a test of its own can give the same message.
Verdict pregnanciesOutOfRange(Bounds bounds) {
    return countRefused(" Total de embarazos Invalido", bounds);
}

// Empty or unreadable text becomes 0, and so counts as four too.
int childrenDelivered(const QString& typeOfBirth) {
    const int answer = typeOfBirth.toInt();
    return answer >= 1 && answer < moreThanThree ? answer : moreThanThree;
}

std::optional<int> suggestedPregnancies(Outcomes outcomes, const QString& typeOfBirth, Use use) {
    if (use != Use::Entry)
        return outcomes.sum();
    const int delivered = childrenDelivered(typeOfBirth);
    // Counts that add up to 4 with a delivery of two suggest 3, because the two children share one
    // pregnancy.
    return delivered < moreThanThree ? std::optional(outcomes.sum() - (delivered - 1)) : std::nullopt;
}

} // namespace quorvane::births
