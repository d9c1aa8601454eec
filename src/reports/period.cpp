/*
 * Keeps both ends of a period in stored form, converting them on the way in and back, and writes
 * them for headings.
 */
#include "reports/period.h"

#include "text/text.h"

namespace quorvane::reports {

Period::Period(QDate first, QDate last) : first_(text::toStored(first)), last_(text::toStored(last)) {}

QDate Period::first() const {
    return text::fromStored(first_);
}

QDate Period::last() const {
    return text::fromStored(last_);
}

QString Period::glo_crangfecha() const {
    // An end without a valid date shows as a blank date of the same ten characters.
    const auto shown = [](QDate date) { return date.isValid() ? text::formatDate(date) : "  /  /    "; };
    return shown(first()) + " al " + shown(last());
}

} // namespace quorvane::reports
