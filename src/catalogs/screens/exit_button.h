#pragma once

#include "forms/button.h"
#include "forms/screen.h"

namespace quorvane::catalogs {

/// The button that closes a viewer.
inline forms::Button& addExitButton(forms::Screen& viewer) {
    return viewer.add<forms::Button>("cmdsalir", {.caption = "&Salir", .action = [&viewer] { viewer.close(); }});
}

} // namespace quorvane::catalogs
