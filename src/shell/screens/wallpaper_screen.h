#pragma once

#include "forms/box.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::shell {

/// `cambiafondo`: chooses the picture that the main window shows from the next start on.
class WallpaperScreen final : public forms::Screen {
public:
    WallpaperScreen(forms::Desk& desk, const site::Site& site);

private:
    void browse();
    void store();

    const site::Site& site_;
    forms::Display& path_;
    QLabel& preview_;
};

} // namespace quorvane::shell
