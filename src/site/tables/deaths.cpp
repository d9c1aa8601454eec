/*
 * Names the two death tables; their columns and tags come from the header's initialisers.
 */
#include "site/tables/deaths.h"

namespace quorvane::site {

Defunciones::Defunciones() : RecordTable("defunciones") {}
Correladef::Correladef() : Declaration("correladef") {}

} // namespace quorvane::site
