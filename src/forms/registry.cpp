#include "forms/registry.h"

#include "forms/desk.h"
#include "forms/message.h"
#include "forms/screen.h"

namespace quorvane::forms {

void Registry::open(Desk& desk, const QString& name) const {
    if (desk.raiseScreen(name))
        return;
    const auto maker = makers_.find(name);
    // A menu may name a screen before this version has one.
    if (maker == makers_.end())
        return tell(desk, "Aviso", "La pantalla " + name + " aún no está disponible\nen esta versión del sistema.");
    desk.open(maker->second(desk));
}

} // namespace quorvane::forms
