#pragma once

#include <QDate>
#include <QString>

namespace quorvane::text {

/// Trimmed, then filled with zeros on the left: " 3" gives "03", and an empty box "00". Nothing is cut.
QString zeroPadded(const QString& digits, qsizetype width);
QString zeroPadded(qint64 number, qsizetype width);

/// As dd/MM/yyyy; empty for the null date.
QString formatDate(QDate date);
/// Reads day/month/year, the year of four digits. The null date when the calendar has no such day.
QDate parseDate(const QString& text);

} // namespace quorvane::text
