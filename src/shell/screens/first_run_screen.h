#pragma once

#include "forms/desk.h"
#include "site/site.h"

namespace quorvane::shell {

/// `conf_ini2`: asks which data-entry point this is, or whose server it works on. True when a server was configured
/// and the program can go on; a client must be started again.
[[nodiscard]] bool configureSite(forms::Desk& desk, site::Site& site);

} // namespace quorvane::shell
