/*
 * Gives each declaration its table name; the columns follow from the initializers in the class.
 */
#include "site/tables/administration.h"

namespace quorvane::site {

RutaDatos::RutaDatos() : Declaration("RutaDatos") {}
Parametro::Parametro() : Declaration("parametro") {}
Usuario::Usuario() : Declaration("usuario") {}
Perfil::Perfil() : Declaration("perfil") {}

} // namespace quorvane::site
