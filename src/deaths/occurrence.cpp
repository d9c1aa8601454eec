/*
 * Upper limits for the time of death, and the codes of the site of occurrence that go without an
 * institution.
 */
#include "deaths/occurrence.h"

#include <QStringList>

namespace quorvane::deaths {

using text::Verdict;

Verdict checkHour(int hour) {
    return hour <= 23 ? Verdict::pass() : Verdict::refuse(" Hora Invalida.", " De 00Hr a 23Hr");
}

Verdict checkMinute(int minute) {
    return minute <= 59 ? Verdict::pass() : Verdict::refuse(" Minuto Invalido.", " De 01min a 59min");
}

// A blank or unlisted code counts as having one.
bool hasInstitution(const QString& siteOfOccurrence) {
    return !QStringList{"2", "3", "4", "5", "9"}.contains(siteOfOccurrence);
}

} // namespace quorvane::deaths
