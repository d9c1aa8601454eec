/*
 * Lists the records that a choice marks as due, sends them as one package and shows what came of
 * it. The constructor fills the list and keeps the period it covers. A derived screen supplies
 * generate(), and send() then runs the work under a progress window, lists again what is due and
 * fills the result panel. The period stays as it was when the screen opened, while the list and
 * the total are renewed after a successful send.
 */
#include "exchange/screens/due_records_screen.h"

#include "catalogs/answers.h"
#include "exchange/screens/long_work.h"

namespace quorvane::exchange {

using namespace forms;

// The header's member order matters here: period_ is declared last because listDue() reads
// records_ and due_ and writes to list_ and total_, which must all exist by then.
DueRecordsScreen::DueRecordsScreen(Desk& desk, const site::Site& site, const site::Register& which, const Kind& kind)
    : Screen(desk, {.name = screenName(kind.name, which), .title = kind.title}), site_(site), which_(which),
      due_(kind.due), records_(site.open(which.table)),
      destination_(*this, site,
                   {.picks = PathBox::Picks::Destination,
                    .tip = "Ruta donde se ubicara el archivo de envio (*.ZIP)",
                    .buttonTip = "Selecciona la Ruta donde se ubicara el archivo de envio (*.ZIP)"}),
      list_(add<RowGrid>("grdregistros", {.fields = kind.fields, .lines = 9})), period_(listDue()) {
    const auto day = [this](const char* name, QDate date) -> Item {
        auto& box = add<Display>(name, {.width = 10});
        box.setText(text::formatDate(date));
        return box;
    };
    setContent(column({
        row({heading(kind.heading), stretch(), "TOTAL", total_}),
        panel({}, form({
                      {"Ruta Destino", grow(destination_.item())},
                      {kind.firstDayLabel, row({day("txtfecini", period_.first), gap(18), kind.lastDayLabel,
                                                day("txtfecfin", period_.last)})},
                  })),
        grow(list_),
        row({navigation(list_, {"Primer Registro", "Registro Anterior", "Siguiente Registro ", "Ultimo Registro"}),
             stretch(), add<Button>("cmdgenerar", {.caption = "&Generar Envio", .action = [this] { generate(); }}),
             add<Button>("cmdsalir",
                         {.caption = "&Salir", .tip = "Regresa al Menu Principal", .action = [this] { close(); }})}),
        result_.with(resultBoxes(kind.showsRecordNumbers)),
    }));
    // The panel stays hidden until showResult() has filled it after a successful send.
    result_.hide();
}

// The archive box spans 5 cells so that, with its label, it fills the 6 cells of the line below.
// The record numbers get a line just for the kinds that ask for it.
Item DueRecordsScreen::resultBoxes(bool showsRecordNumbers) {
    std::vector<std::vector<Item>> lines{
        {"Nombre de Archivo Generado", span(archive_, 5)},
        {"Numero de Envio", number_, "Total de Registros Enviados", sent_, "Fecha de Envio", day_},
    };
    if (showsRecordNumbers)
        lines.push_back({"Nº Registro de Inicio", lowest_, "Nº Registro Final", highest_});
    return form(lines);
}

// The count is taken before the records are moved into the list. The constructor stores the
// returned period; send() ignores it.
Period DueRecordsScreen::listDue() {
    Selection due = select(records_, due_);
    total_.setText(QString::number(due.records.size()));
    list_.list(records_, std::move(due.records));
    return due.period;
}

// Searches the table again instead of trusting the list, so the answer can differ from the total
// on the screen.
bool DueRecordsScreen::anyDue() const {
    const bool any = anyOf(due_);
    if (!any)
        tell("Proceso de Envio", "No Existen registros para procesar", Icon::None);
    return any;
}

void DueRecordsScreen::send(const QString& title, SentPackage (*make)(const Dispatch&, const Period&),
                            QString (*announcement)(const SentPackage&)) {
    // Empty until the work assigns it. A stopped or failed run returns below, so the later
    // dereferences have a package to read.
    std::optional<SentPackage> package;
    if (!attemptLong(*this, title, [&](const Progress& progress) {
            package = make({site_, which_, destination_.path(), progress}, period_);
        }))
        return;

    listDue();
    cursor().moveTo(list_);
    // The path can be changed through this button alone, so disabling it keeps the destination of
    // the finished package on view.
    destination_.button().setEnabled(false);
    showResult(*package);
    const QString message = announcement(*package);
    if (package->stillDue == 0)
        return tellDone(title, message);
    // Part of what was asked for was not sent: the clerk is to read which, not have it put away by a key typed ahead.
    tell(title,
         message + QString("\n\nOtro usuario estaba modificando %1 de ellos: siguen pendientes para el próximo envío.")
                       .arg(package->stillDue));
}

// The file name, number and count come from the package itself; the date and the record range are
// read from its log row, through the columns of this register's send log.
void DueRecordsScreen::showResult(const SentPackage& package) {
    const site::SendLog& log = which_.sendLog;
    archive_.setText(text::fromPath(package.archive));
    number_.setText(package.name.number());
    sent_.setText(QString::number(package.records));
    day_.setText(text::of(package.logRow, log.fecenvio));
    lowest_.setText(text::of(package.logRow, log.reginicial));
    highest_.setText(text::of(package.logRow, log.regfinal));
    result_.show();
}

// The open table and the column are captured by value, so the field can be used after this
// function returns. A code that the catalog lacks shows as an empty cell.
RowGrid::Field departmentField(const site::Site& site, const QString& heading, const table::Column& code) {
    const auto name = [departments = site.open(site::kutadpto), code](const table::RowView& row) {
        return catalogs::lookUp(departments, site::kutadpto.byCode, text::of(row, code), site::kutadpto.dpttdscl)
            .value_or(QString());
    };
    return {heading, name, 22};
}

} // namespace quorvane::exchange
