/*
 * Declares a form that restores a register from a backup archive; confirmed must return true
 * before start goes on to the work.
 */
#pragma once

#include "exchange/screens/path_box.h"
#include "forms/panels.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// `frmrestoreunzip` and `frmrestoreunzipdef`.
class RestoreScreen final : public forms::Screen {
public:
    RestoreScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    [[nodiscard]] bool confirmed() const;
    void start();

    const site::Site& site_;
    const site::Register& which_;
    PathBox source_;
    // Has no initialiser here, so the constructor has to bind it.
    forms::Notice& notice_;
};

} // namespace quorvane::exchange
