#pragma once

#include "table/row.h"

#include <QDate>
#include <QString>

namespace quorvane::text {

/// A cell as a clerk reads it: text without its trailing blanks, a number without any, a date as dd/MM/yyyy.
QString of(const table::RowView& row, const table::Column& column);
/// Without leading blanks either.
QString trimmed(const table::RowView& row, const table::Column& column);
/// The null date for an empty cell.
QDate dateOf(const table::RowView& row, const table::Column& column);

/// The reverse of of(). Text is cut to its column; an empty one clears a cell of any type.
void put(table::Row& row, const table::Column& column, const QString& value);
void put(table::Row& row, const table::Column& column, QDate date);

} // namespace quorvane::text
