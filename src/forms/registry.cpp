/*
 * Raises the named screen, or makes and opens it; at() throws for unknown names.
 */
#include "forms/registry.h"

#include "forms/desk.h"
#include "forms/screen.h"

namespace quorvane::forms {

void Registry::open(Desk& desk, const QString& name) const {
    if (!desk.raiseScreen(name))
        desk.open(makers_.at(name)(desk));
}

} // namespace quorvane::forms
