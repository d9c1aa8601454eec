#pragma once

namespace quorvane::forms {
class Registry;
}
namespace quorvane::site {
class Site;
}

namespace quorvane::births {

/// Adds the entry, modification, annulment and query screens of the birth register.
void registerScreens(forms::Registry& registry, site::Site& site);

} // namespace quorvane::births
