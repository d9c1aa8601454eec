/*
 * Lets the clerk pick an occupation group and returns its code without the first character. Enter
 * and the button both go through take, which stores the result and closes the window; leaving with
 * Escape stores nothing, so the caller gets an empty optional.
 */
#include "catalogs/screens/searches.h"
#include "forms/button.h"
#include "forms/desk.h"
#include "forms/row_grid.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::catalogs {
namespace {

using namespace forms;
using site::grupocupacion;

/// The groups are so few that there is nothing to search: Enter takes the current one at once.
class OccupationGroups final : public Screen {
public:
    OccupationGroups(Desk& desk, const site::Site& site)
        : Screen(desk, {.name = "frmbusocupa", .title = "Busqueda de Codigo de Ocupacion", .escapeCloses = true}),
          grid_(add<RowGrid>("GridUbigeo",
                             {{{"Codigo", grupocupacion.code}, {"Descripcion", grupocupacion.description, 48}}})) {
        const table::Table groups = site.open(grupocupacion);
        // Groups marked as deleted are listed too and can be taken.
        grid_.list(groups, groups.cursor({.withDeleted = true}));
        onKey(Qt::Key_Return, [this] { take(); });

        auto& select = add<Button>("cmdseleccion", {.caption = "&Seleccionar", .action = [this] { take(); }});
        setContent(column({heading("Tabla de Ocupaciones"), grow(grid_),
                           row({hint("<Esc> para Salir"), stretch(),
                                hint("<Enter> para Seleccionar Codigo", "lblseleccion"), gap(), select})}));
    }

    [[nodiscard]] const std::optional<QString>& glo_cocupa() const { return digit_; }

private:
    void take() {
        // A code "07" would give "7". Without a current row the window closes with no result,
        // which differs from an empty text.
        if (const auto group = grid_.current())
            digit_ = text::of(*group, grupocupacion.code).mid(1);
        close();
    }

    RowGrid& grid_;
    std::optional<QString> digit_;
};

} // namespace

std::optional<QString> frmbusocupa(Desk& desk, const site::Site& site) {
    OccupationGroups window(desk, site);
    desk.run(window);
    // The result is copied out here, before the local window is destroyed.
    return window.glo_cocupa();
}

} // namespace quorvane::catalogs
