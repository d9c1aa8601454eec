/*
 * Ties each line of item 63 to its letter and to the three columns that store it, so that code can
 * go through the lines by index.
 */
#pragma once

#include "deaths/cause_lines.h"
#include "site/tables/deaths.h"

namespace quorvane::deaths {

/// Where a record keeps one line of item 63.
struct CauseColumns {
    QString letter;
    // References, so an entry cannot be built without naming its columns.
    const table::Column& wording;
    const table::Column& code;
    const table::Column& interval;
};

// Entries follow the order of `CauseLines`: index 0 is line a) and index 5 is line f) in both.
inline const std::array<CauseColumns, lineCount> causeColumns{{
    {"a", site::defunciones.cd63cieade, site::defunciones.cd63ciea, site::defunciones.cd63ina},
    {"b", site::defunciones.cd63ciebde, site::defunciones.cd63cieb, site::defunciones.cd63inb},
    {"c", site::defunciones.cd63ciecde, site::defunciones.cd63ciec, site::defunciones.cd63inc},
    {"d", site::defunciones.cd63ciedde, site::defunciones.cd63cied, site::defunciones.cd63ind},
    {"e", site::defunciones.cd63cieede, site::defunciones.cd63ciee, site::defunciones.cd63ine},
    {"f", site::defunciones.cd63ciefde, site::defunciones.cd63cief, site::defunciones.cd63inf},
}};

} // namespace quorvane::deaths
