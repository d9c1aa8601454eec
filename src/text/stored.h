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

/// Whether a one-line cell can hold it as it is shown: the code page has it, and it shows as a character of its own.
/// What shows as nothing, or only on another character, is told by its Unicode category, not by a list: controls,
/// format characters (the soft hyphen, the zero-width space), marks that combine, the line and paragraph separators,
/// and private, unassigned or half characters.
bool storable(QChar character);
bool storable(const QString& text);

/// What a text that the clerk typed or pasted is taken as: composed, so that a letter and its accent handed over
/// apart become the one letter, and every kind of blank (no-break, narrow, figure...) a plain blank.
QString asTyped(const QString& text);

/// The empty date of a table is the null QDate, and an invalid QDate is stored empty.
QDate fromStored(table::Date date);
table::Date toStored(QDate date);

QString fromPath(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& path);

} // namespace quorvane::text
