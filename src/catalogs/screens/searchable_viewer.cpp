/*
 * Builds a window around a Finder for browsing one listing, with an exit button and no result.
 */
#include "catalogs/screens/searchable_viewer.h"

#include "catalogs/screens/exit_button.h"

namespace quorvane::catalogs {

using namespace forms;

SearchableViewer::SearchableViewer(Desk& desk, const site::Site& site, const Window& window)
    : Screen(desk, {.name = window.name, .title = window.title, .escapeCloses = true}),
      finder_(*this, site, window.listing(), EmptiedBox::GoesBack) {
    Button& exit = addExitButton(*this);
    setContent(column({grow(finder_.layOut({&exit})), buttons({exit})}));
    // Without `enterCloses` no handler is set for the second Enter; Esc and the exit button
    // remain.
    if (window.enterCloses)
        finder_.onSecondEnter([this] { close(); });
    cursor().place(finder_.grid());
}

} // namespace quorvane::catalogs
