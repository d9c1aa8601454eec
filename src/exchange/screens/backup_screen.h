/*
 * Declares the backup form, whose display and notice are created by their member initializers,
 * before the constructor's body lays them out.
 */
#pragma once

#include "exchange/screens/path_box.h"
#include "forms/panels.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// `frmbackupzip` and `frmbackupzipdef`.
class BackupScreen final : public forms::Screen {
public:
    BackupScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    void start();

    // Held by reference, as is the register, so both must outlive the screen.
    const site::Site& site_;
    const site::Register& which_;
    PathBox destination_;
    forms::Display& archive_ =
        add<forms::Display>("txtarchivo", {.tip = "Archivo generado conteniendo una copia de la base de datos"});
    forms::Notice& notice_ =
        add<forms::Notice>("ventanaerror", {.title = "PROCESO DE COPIA", .icon = forms::Icon::None});
};

} // namespace quorvane::exchange
