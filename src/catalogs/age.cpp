/*
 * Reads ages in two notations, by unit code or by letter, and turns them into hours so that
 * different units can be compared. One table drives both readings, the unit names and the
 * conversion.
 */
#include "catalogs/age.h"

#include <algorithm>
#include <array>

namespace quorvane::catalogs {
namespace {

// The defaults are the answer for an unknown unit: no name and zero hours. NotStated has no row,
// so it gets them too.
struct Measure {
    AgeUnit unit = AgeUnit::None;
    QStringView code;
    QStringView letter;
    const char* name = "";
    int hours = 0;
};

constexpr std::array measures{
    Measure{AgeUnit::Years, u"1", u"A", "Años", 360 * 24},
    Measure{AgeUnit::Months, u"2", u"M", "Meses", 30 * 24},
    Measure{AgeUnit::Days, u"3", u"D", "Dias", 24},
    Measure{AgeUnit::Hours, u"4", u"H", "Horas", 1},
};

template <typename Value>
Measure measureWith(Value Measure::*member, Value value) {
    const auto found = std::ranges::find(measures, value, member);
    return found == measures.end() ? Measure{} : *found;
}

} // namespace

Age Age::ofDeceased(int number, const QString& unitCode) {
    const QStringView code = QStringView(unitCode).trimmed();
    return {number, code == u"9" ? AgeUnit::NotStated : measureWith(&Measure::code, code).unit};
}

Age Age::ofLimit(const QString& limit) {
    const QStringView text = QStringView(limit).trimmed();
    // "028D" gives 28 and the letter D, hence 28 days or 672 hours. Without leading digits the
    // number is 0.
    const auto digitsEnd = std::ranges::find_if_not(text, [](QChar character) { return character.isDigit(); });
    return {QStringView(text.begin(), digitsEnd).toInt(), measureWith(&Measure::letter, text.right(1)).unit};
}

qint64 Age::inHours() const {
    // Widened before multiplying, so a large number of years does not overflow an int.
    return qint64{number} * measureWith(&Measure::unit, unit).hours;
}

QString Age::unitName() const {
    return measureWith(&Measure::unit, unit).name;
}

bool AgeLimits::admit(Age age) const {
    // Both ends are included: 12 months and 1 year are each 8640 hours, so either meets a limit of
    // the other.
    return age.unit == AgeUnit::NotStated || (lower.inHours() <= age.inHours() && age.inHours() <= upper.inHours());
}

} // namespace quorvane::catalogs
