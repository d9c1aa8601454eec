/*
 * Names the seven place tables, from departments to countries; each base takes its name before the
 * header's columns are initialised.
 */
#include "site/tables/places.h"

namespace quorvane::site {

Kutadpto::Kutadpto() : Declaration("kutadpto") {}
Kutaprov::Kutaprov() : Declaration("kutaprov") {}
Kutadist::Kutadist() : Declaration("kutadist") {}
Ubigeo::Ubigeo() : Declaration("ubigeo") {}
Kutacenp::Kutacenp() : Declaration("kutacenp") {}
Continen::Continen() : Declaration("continen") {}
Pais::Pais() : Declaration("pais") {}

} // namespace quorvane::site
