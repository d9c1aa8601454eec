#pragma once

namespace quorvane::forms {
class Registry;
}
namespace quorvane::site {
class Site;
}

namespace quorvane::deaths {

/// The screens that the deaths menus open.
void registerScreens(forms::Registry& registry, site::Site& site);

} // namespace quorvane::deaths
