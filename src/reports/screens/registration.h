#pragma once

namespace quorvane::forms {
class Registry;
}

namespace quorvane::site {
class Site;
}

namespace quorvane::reports {

/// Adds the report generators, their class editors, the births per month and the death tabulations.
void registerScreens(forms::Registry& registry, site::Site& site);

} // namespace quorvane::reports
