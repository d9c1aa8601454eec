#include "reports/screens/monthly_births_screen.h"

#include "forms/panels.h"
#include "output/screens/picture_button.h"
#include "reports/screens/delivery.h"
#include "reports/screens/year_box.h"
#include "site/site.h"

namespace quorvane::reports {

using namespace forms;

MonthlyBirthsScreen::MonthlyBirthsScreen(Desk& desk, site::Site& site)
    : Screen(desk, {.name = "frmrep667", .title = "Nacimientos", .modal = false}), site_(site),
      basis_(add<OptionGroup>("Optiongroup1",
                              {.captions = {"Reporte por Meses segun Establecimiento de Salud ",
                                            "Reporte por Meses segun Distrito del Lugar de Nacimiento",
                                            "Reporte por Meses segun Distrito del Lugar de Inscripcion"}})),
      year_(add<Spinner>("SpnAno", yearsSince(2000, site.today()))) {
    const auto toSpreadsheet = [this, &desk] {
        const MonthlyBirths births = count();
        exportSpreadsheet(desk, site_, births.report.table, births.spreadsheetName, "Sistema de Nacimientos");
    };
    const auto toPreview = [this, &desk] { preview(desk, site_, count().report); };
    setContent(column({
        panel({}, basis_),
        panel({}, row({"Año de Nacimiento", year_})),
        buttons({output::addPictureButton(*this, "cmdexcel", output::Destination::Spreadsheet, toSpreadsheet),
                 add<Button>("cmdreporte", {.caption = "Generar Reporte", .action = toPreview}),
                 add<Button>("cmdsalir", {.caption = "Salir", .action = [this] { close(); }})}),
    }));
}

MonthlyBirths MonthlyBirthsScreen::count() const {
    return countMonthlyBirths(site_, static_cast<BirthsBy>(basis_.chosen()), year_.value());
}

} // namespace quorvane::reports
