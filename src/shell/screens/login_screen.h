#pragma once

#include "forms/desk.h"
#include "site/site.h"

namespace quorvane::shell {

/// `clave`: true when a user has logged in; every other way out ends the program.
[[nodiscard]] bool askForLogin(forms::Desk& desk, site::Site& site);

} // namespace quorvane::shell
