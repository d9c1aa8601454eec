#pragma once

#include "forms/screen.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::catalogs {

/// `frmrangos`: the limits of the birth register, for reading. Only a catalog update changes them.
class LimitsViewer final : public forms::Screen {
public:
    LimitsViewer(forms::Desk& desk, const site::Site& site);
};

} // namespace quorvane::catalogs
