/*
 * Holds a path that the clerk chooses with a folder or file picker, and warns when a destination
 * is missing. The trimmed text of the box is the single source for the path, the check and the
 * picker's starting place.
 */
#include "exchange/screens/path_box.h"

#include "forms/pickers.h"
#include "forms/screen.h"

namespace quorvane::exchange {

// Appending an empty component ends the directory with a separator. The button's action captures
// this, so the object must not move, and copies picks because options may be gone when it runs.
PathBox::PathBox(forms::Screen& owner, const site::Site& site, const Options& options)
    : owner_(owner), dataDirectory_(text::fromPath(site.crutadata() / "")),
      box_(owner.add<forms::Display>("txtruta", {.tip = options.tip})),
      button_(owner.add<forms::Button>("cmdruta", {.caption = options.picks == Picks::Destination ? "....." : "....",
                                                   .tip = options.buttonTip,
                                                   .action = [this, picks = options.picks] { pick(picks); }})) {
    box_.setMinimumWidth(380);
    if (options.picks == Picks::Destination)
        box_.setText(dataDirectory_);
}

// The text is trimmed first, so a box holding nothing but spaces counts as empty.
bool PathBox::hasDestination() const {
    if (text().isEmpty())
        owner_.tell("Validacion de Datos", "La Ruta de Destino no esta especificada", forms::Icon::None);
    return !text().isEmpty();
}

void PathBox::pick(Picks picks) {
    // After a cancelled pick has emptied the box, the next one starts from the data directory
    // again.
    const QString start = text().isEmpty() ? dataDirectory_ : text();
    const auto picked = picks == Picks::Destination ? forms::pickFolder(owner_.desk(), "Ruta Destino", start)
                                                    : forms::pickFile(owner_.desk(), "Seleccion de Archivo *.ZIP",
                                                                      start, {"zip"}, "Mostrar  .ZIP:");
    box_.setText(picked.value_or(QString()));
}

} // namespace quorvane::exchange
