/*
 * Names the cause tables; each base is constructed before the column initializers in the header,
 * which call on it.
 */
#include "site/tables/causes.h"

namespace quorvane::site {

Catcie10::Catcie10() : Declaration("catcie10") {}
TablaD::TablaD() : Declaration("tabla_d") {}
TablaE::TablaE() : Declaration("tabla_e") {}
Tcombina::Tcombina() : Declaration("tcombina") {}
TabDef::TabDef() : Declaration("tab_def") {}
Inforcie::Inforcie() : Declaration("inforcie") {}

} // namespace quorvane::site
