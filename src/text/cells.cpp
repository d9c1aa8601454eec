/*
 * Carries cells between a table row and the text or date a screen shows, choosing the way by the
 * column's type.
 */
#include "text/cells.h"

#include "text/formats.h"
#include "text/stored.h"

namespace quorvane::text {

QString of(const table::RowView& row, const table::Column& column) {
    if (column.type() == table::Type::Date)
        return formatDate(dateOf(row, column));
    return fromStored(column.type() == table::Type::Number ? row.trimmed(column) : row.text(column));
}

QString trimmed(const table::RowView& row, const table::Column& column) {
    return of(row, column).trimmed();
}

QDate dateOf(const table::RowView& row, const table::Column& column) {
    return fromStored(row.date(column));
}

void put(table::Row& row, const table::Column& column, const QString& value) {
    // "3/5/2024" is stored as a date. A text that parseDate() refuses goes to the row as it is,
    // which is also how an empty value clears a date cell.
    const QDate date = column.type() == table::Type::Date ? parseDate(value) : QDate();
    if (date.isValid())
        put(row, column, date);
    else
        row.set(column, toStored(value));
}

void put(table::Row& row, const table::Column& column, QDate date) {
    row.set(column, toStored(date));
}

} // namespace quorvane::text
