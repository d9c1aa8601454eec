/*
 * Shows a log in a grid, newest package first, and finds a package by its number. The controls
 * open in steps: choosing the option enables the number box, and typing in it enables the search
 * button. The search filters a cursor over the same table and then moves the grid to the record
 * found. Two free functions build the columns for send logs and states.
 */
#include "exchange/screens/log_list.h"

#include "forms/screen.h"

namespace quorvane::exchange {

using namespace forms;

// The button's action and the handlers below capture this, so the object must stay at the address
// where it was built. item_ comes last because it lays out the controls created before it.
LogList::LogList(Screen& owner, const site::Site& site, const Options& options)
    : owner_(owner), table_(site.open(options.log)), rows_(table_.cursor(options.order, {.descending = true})),
      numenvio_(options.log.numenvio), grid_(owner.add<RowGrid>("grdlog", {.fields = options.fields})),
      byNumber_(owner.add<OptionGroup>("optbuscar", {.captions = {"Buscar por Numero de Envio"}})),
      number_(owner.add<Box>("txtnumenvio", {.mask = "9999"})),
      search_(owner.add<Button>("cmdbuscar", {.caption = "&Buscar", .action = [this] { search(); }})),
      item_(column({grow(grid_), row({navigation(grid_, options.tips), stretch(), byNumber_, number_, search_})})) {
    grid_.list(table_, rows_);
    // No option starts chosen. The handler is attached afterwards, so this call cannot enable the
    // number box.
    byNumber_.choose(-1);
    number_.setEnabled(false);
    search_.setEnabled(false);
    byNumber_.onChanged([this] {
        number_.setEnabled(true);
        owner_.cursor().moveTo(number_);
    });
    number_.onChanged([this] { search_.setEnabled(true); });
}

void LogList::search() {
    // The comparison is between numbers, so leading zeros make no difference: 0012 finds package
    // 12.
    rows_.setFilter([this](const table::RowView& row) { return row.integer(numenvio_) == number_.number(); });
    // The grid is asked to move only when the cursor has found a row, so record() is not read
    // without one.
    if (!rows_.first() || !grid_.goTo(rows_.record()))
        owner_.tell("Busqueda por Numero de Envio", "No se encontro el envio Nº" + number_.text(), Icon::None);
    owner_.cursor().moveTo(grid_);
}

// The log is captured by reference and must outlive the fields; the extension is copied. With
// ".ZIP", a row naming ABC shows ABC.ZIP.
std::vector<RowGrid::Field> sendLogFields(const site::Site& site, const site::SendLog& log, const QString& extension) {
    const auto archive = [&log, extension](const table::RowView& row) {
        return text::of(row, log.nombrearch) + extension;
    };
    return {
        {"Nº Envio", log.numenvio},   {"FechaEnvio", log.fecenvio},
        {"HoraEnvio", log.horaenvio}, {"NºRegInicial", log.reginicial},
        {"NºRegFinal", log.regfinal}, {"FechDigInicio", log.fecini},
        {"FechDigFinal", log.fecfin}, {" Archivo Generado", archive, 20},
        {"TotalRegist", log.cantreg}, stateField(site, "Estado", log.estado),
    };
}

// The state descriptions are captured once for the column, not built for each row. An unknown
// state shows as an empty cell.
RowGrid::Field stateField(const site::Site& site, const QString& heading, const table::Column& estado) {
    const auto description = [states = catalogs::Answers(site, site::estado), estado](const table::RowView& row) {
        return states.describe(text::of(row, estado)).value_or(QString());
    };
    return {heading, description, 11};
}

} // namespace quorvane::exchange
