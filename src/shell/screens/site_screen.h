#pragma once

#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::shell {

/// `confini2`: the identity of this data-entry point, for reading.
class SiteScreen final : public forms::Screen {
public:
    SiteScreen(forms::Desk& desk, const site::Site& site);
};

} // namespace quorvane::shell
