/*
 * Asks for a year and for what the rows of the report stand for, then counts that year's births by
 * month when a delivery is chosen. Each run counts afresh, and its result goes either to the
 * preview or to a spreadsheet.
 */
#include "reports/screens/monthly_births_screen.h"

#include "forms/panels.h"
#include "reports/screens/delivery.h"
#include "reports/screens/year_box.h"
#include "site/site.h"

namespace quorvane::reports {

using namespace forms;

// The captions stand in the order of the values of BirthsBy, which run() relies on; reordering
// either alone would count by the wrong place.
MonthlyBirthsScreen::MonthlyBirthsScreen(Desk& desk, site::Site& site)
    : Screen(desk, {.name = "frmrep667", .title = "Nacimientos", .modal = false}), site_(site),
      basis_(add<OptionGroup>("Optiongroup1",
                              {.captions = {"Reporte por Meses segun Establecimiento de Salud ",
                                            "Reporte por Meses segun Distrito del Lugar de Nacimiento",
                                            "Reporte por Meses segun Distrito del Lugar de Inscripcion"}})),
      year_(add<Spinner>("SpnAno", yearsSince(2000, site.today()))) {
    setContent(column({
        panel({}, basis_),
        panel({}, row({"Año de Nacimiento", year_})),
        runButtons(*this, [this](Delivery delivery) { run(delivery); }),
    }));
}

void MonthlyBirthsScreen::run(Delivery delivery) const {
    // The index of the option is cast directly: 0 counts by facility, 1 by district of birth and 2
    // by district of registration.
    const MonthlyBirths births = countMonthlyBirths(site_, static_cast<BirthsBy>(basis_.chosen()), year_.value());
    if (delivery == Delivery::Preview)
        preview(desk(), site_, births.report);
    else
        exportSpreadsheet(desk(), site_, births.report.table, births.spreadsheetName, "Sistema de Nacimientos");
}

} // namespace quorvane::reports
