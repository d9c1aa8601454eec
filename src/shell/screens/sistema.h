#pragma once

#include "forms/desk.h"
#include "forms/registry.h"
#include "site/site.h"

namespace quorvane::shell {

/// Adds a folder's screens to the registry.
using Registration = void (*)(forms::Registry&, site::Site&);

/// The whole run of the program: finds the data, configures a new site, logs a user in and serves the main window
/// until it closes. False when it could not start.
bool sistema(forms::Desk& desk, const std::filesystem::path& installation,
             const std::vector<Registration>& registrations);

} // namespace quorvane::shell
