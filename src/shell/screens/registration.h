/*
 * Declares the function that enters this folder's screens in a registry.
 */
#pragma once

#include "forms/registry.h"
#include "site/site.h"

namespace quorvane::shell {

void registerScreens(forms::Registry& registry, site::Site& site);

} // namespace quorvane::shell
