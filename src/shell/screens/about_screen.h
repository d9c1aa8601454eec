#pragma once

#include "forms/button.h"
#include "forms/screen.h"
#include "forms/theme.h"

namespace quorvane::shell {

class AboutScreen final : public forms::Screen {
public:
    explicit AboutScreen(forms::Desk& desk)
        : Screen(desk, {.name = "acerca", .title = "Acerca del Sistema", .modal = false, .closeBox = false}) {
        using namespace forms;
        setContent(column({
            picture(installedPicture("sprite 10.jpg"), {480, 160}),
            heading("Sistema de Nacimientos y Defunciones"),
            row({"Version 1.1", stretch(),
                 add<Button>("cmdaceptar", {.caption = "Aceptar", .action = [this] { close(); }})}),
        }));
    }
};

} // namespace quorvane::shell
