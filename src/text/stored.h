#pragma once

#include "table/date.h"

#include <QDate>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane::text {

QString fromStored(std::string_view bytes);
/// The bytes of a cell or of a key to seek. A character that cannot be stored becomes '?'.
std::string toStored(const QString& text);

/// Whether a one-line cell can hold it: the code page has it, and it is no control character.
bool storable(QChar character);
bool storable(const QString& text);

/// The empty date of a table is the null QDate, and an invalid QDate is stored empty.
QDate fromStored(table::Date date);
table::Date toStored(QDate date);

QString fromPath(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& path);

} // namespace quorvane::text
