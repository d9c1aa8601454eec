#pragma once

// Every table, declared once. Set-up, reindex, restore and reception all go by these declarations.

#include "site/tables/administration.h"
#include "site/tables/births.h"
#include "site/tables/cause_lists.h"
#include "site/tables/causes.h"
#include "site/tables/classes.h"
#include "site/tables/codes.h"
#include "site/tables/deaths.h"
#include "site/tables/logs.h"
#include "site/tables/organisation.h"
#include "site/tables/places.h"
#include "site/tables/row_lists.h"

namespace quorvane::site {

/// The tables of a data directory. `RutaDatos` is not among them: it belongs to the workstation.
std::vector<const Declaration*> allTables();
/// By its name in any case ("kutadist", "cie10/grupo"); null when there is none.
const Declaration* findTable(std::string_view name);

} // namespace quorvane::site
