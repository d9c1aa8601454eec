#pragma once

#include <QString>

namespace quorvane::text {

/// Capitals that keep tilde and accents, as the tags make them: "muñoz pérez" gives "MUÑOZ PÉREZ". Unlike
/// QString::toUpper, it keeps the length and never leaves the code page of the tables.
QChar upper(QChar character);
QString upper(QString text);

/// For searching: capitals without accents, so that "Cólera" and "COLERA" are alike. "Ñ" is a letter of its own.
QString folded(QString text);

} // namespace quorvane::text
