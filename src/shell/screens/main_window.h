#pragma once

#include "forms/desk.h"
#include "forms/registry.h"
#include "site/site.h"

namespace quorvane::shell {

/// Makes the desk `frmprincipal`: its title, its wallpaper and the menu of the user's profile. The site and the
/// registry must outlive its screens.
void furnishMainWindow(forms::Desk& desk, site::Site& site, const forms::Registry& screens);

/// The picture that `parametro` names; null when it names none that can be read.
[[nodiscard]] QPixmap wallpaperOf(const site::Site& site);

} // namespace quorvane::shell
