/*
 * Pads digits and turns dates into text and back.
 */
#include "text/formats.h"

namespace quorvane::text {

QString zeroPadded(const QString& digits, qsizetype width) {
    return digits.trimmed().rightJustified(width, '0');
}

QString zeroPadded(qint64 number, qsizetype width) {
    return zeroPadded(QString::number(number), width);
}

QString formatDate(QDate date) {
    return date.toString("dd/MM/yyyy");
}

QDate parseDate(const QString& text) {
    // Single letters take one digit or two, so both "3/5/2024" and what formatDate() gives are
    // read.
    return QDate::fromString(text.trimmed(), "d/M/yyyy");
}

} // namespace quorvane::text
