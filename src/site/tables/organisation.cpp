/*
 * Names the four tables of the health organisation; the header's initialisers supply their
 * columns.
 */
#include "site/tables/organisation.h"

namespace quorvane::site {

Kutadisa::Kutadisa() : Declaration("kutadisa") {}
Kutarede::Kutarede() : Declaration("kutarede") {}
Kutamicr::Kutamicr() : Declaration("kutamicr") {}
Kutaestab::Kutaestab() : Declaration("kutaestab") {}

} // namespace quorvane::site
