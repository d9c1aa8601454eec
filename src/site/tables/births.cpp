/*
 * Names the birth tables; Nacidviv alone builds on RecordTable, for the site-key columns.
 */
#include "site/tables/births.h"

namespace quorvane::site {

Nacidviv::Nacidviv() : RecordTable("nacidviv") {}
Correla::Correla() : Declaration("correla") {}
Rango::Rango() : Declaration("rango") {}

} // namespace quorvane::site
