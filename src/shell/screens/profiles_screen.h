/*
 * Declares a screen built around one cursor and the widgets that follow it; nothing but the cursor
 * remembers which profile is shown.
 */
#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/memo.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::shell {

/// `perfil`: shows the profiles one at a time.
class ProfilesScreen final : public forms::Screen {
public:
    ProfilesScreen(forms::Desk& desk, const site::Site& site);

private:
    forms::Button& mover(const QString& name, forms::Button::Arrow arrow, const QString& tip,
                         bool (table::Cursor::*move)());
    void showProfile();

    // The row on show. Call showProfile after moving it, or the boxes and arrows still describe
    // the old row.
    table::Cursor profile_;
    forms::Display& code_;
    forms::Display& name_;
    forms::Memo& description_;
    forms::Button& first_;
    forms::Button& previous_;
    forms::Button& next_;
    forms::Button& last_;
};

} // namespace quorvane::shell
