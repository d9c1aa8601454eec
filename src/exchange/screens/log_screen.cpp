/*
 * Provides modeless screens for browsing the logs of sent and received packages. The shared base
 * puts a total above a LogList and adds a button to leave, while each derived constructor supplies
 * the wording, the log, its order and its columns. Neither derived class adds behaviour after
 * construction.
 */
#include "exchange/screens/log_screen.h"

#include "exchange/screens/long_work.h"
#include "exchange/selection.h"

namespace quorvane::exchange {
namespace {

using namespace forms;

// Makes one column for each column of the layout, in the layout's order and headed by its stored
// name, so a column added to the layout appears without a change here.
std::vector<RowGrid::Field> everyField(const table::Layout& layout) {
    std::vector<RowGrid::Field> fields;
    for (const table::Column& column : layout.columns())
        fields.emplace_back(text::fromStored(column.name()), column);
    return fields;
}

} // namespace

// The total is passed in as a number and written once, so it does not follow later changes to the
// log. The list is built after the Screen base, since it adds its controls to that screen.
LogScreen::LogScreen(Desk& desk, const site::Site& site, const Wording& wording, std::size_t total,
                     const LogList::Options& list)
    : Screen(desk, {.name = wording.name, .title = wording.title, .modal = false}), list_(*this, site, list) {
    auto& totalBox = add<Display>("txttotal", {.width = 9, .tip = wording.totalTip, .alignment = Qt::AlignRight});
    totalBox.setText(QString::number(total));
    setContent(column({
        row({heading(wording.heading), stretch(), wording.totalLabel, totalBox}),
        grow(list_.item()),
        buttons({add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
}

// The total comes from countSent(), not from the number of log rows. File names get ".ZIP" for
// births and are shown as stored for deaths.
SendLogScreen::SendLogScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : LogScreen(desk, site,
                {.name = screenName("frmconsultaenvio2", which),
                 .title = "CONSULTA DE ENVIOS",
                 .heading = which == site::births ? "REGISTRO DE ENVIOS" : "REGISTRO DE ENVIOS - DEFUNCIONES",
                 .totalLabel = "Total de Registros Enviados",
                 .totalTip = "Total de Registros enviados"},
                countSent(site, which),
                {.log = which.sendLog,
                 .order = which.sendLog.byPackage,
                 .fields = sendLogFields(site, which.sendLog, which == site::births ? ".ZIP" : ""),
                 .tips = {"Primer Registro", "Registro Anteriror", "Siguiente Registro", "Ultimo Registro"}}) {}

// Here the total is the number of rows in the log. The tips are left out and so stay empty
// strings.
ReceptionLogScreen::ReceptionLogScreen(Desk& desk, const site::Site& site)
    : LogScreen(desk, site,
                {.name = "frmconsultaenvio21",
                 .title = "CONSULTA DE RECEPCIONES",
                 .heading = "REGISTRO DE  RECEPCIONES",
                 .totalLabel = "TOTAL"},
                site.open(site::logrecep).count(),
                {.log = site::logrecep, .order = site::logrecep.byDate, .fields = everyField(site::logrecep)}) {}

} // namespace quorvane::exchange
