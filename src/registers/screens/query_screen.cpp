/*
 * Adds to the browser screen what a query needs: a button that opens the current record read-only,
 * and a display of its state. Births and deaths have their own rules on which row may be opened,
 * and both end in view().
 */
#include "registers/screens/query_screen.h"

#include <QLocale>

namespace quorvane::registers {

using namespace forms;

QueryScreen::QueryScreen(Desk& desk, site::Site& site, const Browsing& browsing)
    : BrowserScreen(desk, site, browsing, Use::Query), describeState_(stateDescriber(site, which_)),
      state_(add<Display>(which_ == site::births ? "txtestado" : "TxtNumLote",
                          {.width = 13, .tip = "Estado de Registro"})) {
    Extras extras{.besideNumber = row({gap(), label("Estado", "lblestado"), state_})};
    if (which_ == site::births) {
        extras.open = {"&Ver Ficha", "Visualiza la Ficha de Nacimiento", [this] { viewBirth(); }};
    } else {
        extras.open = {"&Ver Ficha", "Visualizar Ficha", [this] { viewDeath(); }};
        extras.besideButtons = total();
    }
    layOut(browsing, extras);
}

Item QueryScreen::total() {
    auto& count = add<Display>("TxtTotalreg", {.width = 9, .alignment = Qt::AlignRight});
    // The count is the one taken at opening, grouped the English way: 12345 reads "12,345".
    count.setText(QLocale(QLocale::English).toString(grid_.storedAtOpening()));
    return row({"Total Registros:", count});
}

void QueryScreen::viewBirth() {
    if (grid_.storedAtOpening() == 0)
        return tell("Consulta", "No existen Registros para Consultar", Icon::None);
    // With no current row, a new row of the table is shown instead.
    view(grid_.current().value_or(table::Row(which_.table)));
}

void QueryScreen::viewDeath() {
    if (const auto row = grid_.current(); row && !row->blank(which_.codregistr)) {
        // `row` was read before the list is sorted again, so the record shown is the one that was
        // current.
        grid_.orderByKey();
        view(*row);
    }
}

void QueryScreen::view(const table::RowView& row) {
    showRecord(row);
    setEditing(false);
    state_.setText(describeState_(row));
    cursor().place(cancel_);
}

} // namespace quorvane::registers
