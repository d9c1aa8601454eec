#pragma once

namespace quorvane::site {
class Site;
}

namespace quorvane::forms {
class Registry;
}

namespace quorvane::catalogs {

/// The viewers of "Consulta de Tablas", except `frmcontablas`, which a menu opens through vertabla().
void registerScreens(forms::Registry& registry, site::Site& site);

} // namespace quorvane::catalogs
