/*
 * Builds a non-modal screen with picture, name and version; its button closes it.
 */
#include "shell/screens/about_screen.h"

#include "forms/button.h"
#include "forms/theme.h"

namespace quorvane::shell {

// The exit command in main_window.cpp tests for the name "acerca", so that the program can end
// while this screen is on top.
AboutScreen::AboutScreen(forms::Desk& desk)
    : Screen(desk, {.name = "acerca", .title = "Acerca del Sistema", .modal = false, .closeBox = false}) {
    using namespace forms;
    setContent(column({
        picture(installedPicture("sprite 10.jpg"), {480, 160}),
        heading("Sistema de Nacimientos y Defunciones"),
        row({column({"Version 1.1", label("Compilación " QUORVANE_VERSION, "lblversion")}), stretch(),
             add<Button>("cmdaceptar", {.caption = "Aceptar", .action = [this] { close(); }})}),
    }));
}

} // namespace quorvane::shell
