#include "forms/registry.h"

#include "forms/desk.h"
#include "forms/screen.h"

namespace quorvane::forms {

void Registry::open(Desk& desk, const QString& name) const {
    if (!has(name))
        tell(desk, "Mensaje del Sistema", "La pantalla " + name + " aún no está disponible.");
    else if (!desk.raiseScreen(name))
        desk.open(makers_.at(name)(desk));
}

} // namespace quorvane::forms
