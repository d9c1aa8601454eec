/*
 * Picks a picture file, previews it and stores its path in `parametro`. browse changes only path_
 * and preview_; store reads path_ back and writes it to the table's row under a lock, so a pick
 * that is not accepted leaves the settings as they were.
 */
#include "shell/screens/wallpaper_screen.h"

#include "forms/button.h"
#include "forms/pickers.h"
#include "shell/screens/main_window.h"

namespace quorvane::shell {

using namespace forms;
using site::parametro;

WallpaperScreen::WallpaperScreen(Desk& desk, const site::Site& site)
    : Screen(desk, {.name = "cambiafondo", .title = "Cambiar imagen de fondo", .modal = false}), site_(site),
      path_(add<Display>("txtruta", {.width = 44})), preview_(picture(wallpaperOf(site), {300, 200}, "imgfondo")) {
    path_.setText(text::fromPath(site.crutadata()));
    setContent(column({
        row({path_, add<Button>("cmdruta", {.caption = ".....", .action = [this] { browse(); }})}),
        row({stretch(), preview_, stretch()}),
        buttons({add<Button>("cmdaceptar", {.caption = "&Aceptar", .action = [this] { store(); }}),
                 add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
}

void WallpaperScreen::browse() {
    // path_ is empty after a pick that returned no file, and the search then starts in the data
    // directory.
    const QString start = path_.text().isEmpty() ? text::fromPath(site_.crutadata()) : path_.text();
    const QString file = pickFile(desk(), options().title, start, {"jpg", "gif", "bmp"}).value_or("");
    path_.setText(file);
    preview_.setPixmap(QPixmap(file));
}

void WallpaperScreen::store() {
    const QString path = path_.text();
    // A path cut short or with a letter replaced would name another file. With a column of 60, a
    // path of 60 characters passes and one of 61 is refused, before the row is locked.
    if (!text::storable(path) || std::cmp_greater(path.size(), parametro.imagen.width()))
        return tell(options().title, "No se puede guardar la ruta\n" + path, Icon::Warning);
    auto settings = site_.lockOnlyRow(parametro);
    if (!settings)
        return tell(options().title, "Otra estación está usando la tabla parametro.\nIntente de nuevo.", Icon::Warning);
    text::put(settings->row(), parametro.imagen, path);
    settings->save();
}

} // namespace quorvane::shell
