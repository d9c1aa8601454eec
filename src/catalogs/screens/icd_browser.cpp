/*
 * Shows the ICD-10 catalog through a Finder and, below it, the details of the row the grid is on.
 * Entering the grid or changing its row calls showCurrent, which takes the texts from the row and
 * from profileOf.
 */
#include "catalogs/screens/icd_browser.h"

#include "catalogs/icd_profile.h"
#include "catalogs/screens/exit_button.h"
#include "forms/panels.h"
#include "site/site.h"

namespace quorvane::catalogs {
namespace {

using namespace forms;

Listing browsedListing() {
    Listing listing = icdListing();
    // The listing is a copy, so the new caption stays in this window. It must still mean a search
    // at the start, because the Finder goes by the option's number.
    listing.positions.front() = "Buscar al Inicio del Texto";
    return listing;
}

} // namespace

IcdBrowser::IcdBrowser(Desk& desk, const site::Site& site)
    : Screen(desk, {.name = "frmconcie10", .title = "CONSULTA DE CATALOGO DE CIE10", .escapeCloses = true}),
      finder_(*this, site, browsedListing(), EmptiedBox::GoesBack) {
    auto& all = add<Button>("cmdtodos", {.caption = "&Ver Todos los Registros", .tip = "Desactiva el filtro Actual"});
    all.onPressed([this] {
        // An empty search text lifts the filter.
        finder_.box().type({});
        cursor().moveTo(finder_.grid());
    });
    Button& exit = addExitButton(*this);
    setContent(column({grow(finder_.layOut({&all, &exit})), details(), buttons({all, exit})}));

    // Entering the grid need not change its row, so both events refresh the details. They are
    // connected before the cursor is placed in the grid, so that this first entry is not missed.
    finder_.grid().onEntered([this] { showCurrent(); });
    finder_.grid().onChanged([this] { showCurrent(); });
    cursor().place(finder_.grid());
}

Item IcdBrowser::details() {
    // The ages on a line of their own: on one line with the rest they would be wider than the smallest display.
    return panel(
        {},
        form({{"Codigo", row({code_, gap(), "Relacionado con el Sexo", sex_, gap(), "Considerado como:", standing_})},
              {"Edad Minima", row({minimumAge_, gap(), "Edad Maxima", maximumAge_})},
              {"Descripcion", description_}}));
}

void IcdBrowser::showCurrent() {
    const auto row = finder_.grid().current();
    // Without a current row the details keep describing the code visited last.
    if (!row)
        return;
    const IcdProfile profile = profileOf(*row);
    code_.setText(text::of(*row, site::catcie10.cod));
    description_.setPlainText(text::of(*row, site::catcie10.desc));
    sex_.setText(profile.sex);
    minimumAge_.setText(profile.minimumAge);
    maximumAge_.setText(profile.maximumAge);
    standing_.setText(profile.standing);
}

} // namespace quorvane::catalogs
