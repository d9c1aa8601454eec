/*
 * Makes an earlier package again from the row picked in the send log. The form joins the log list
 * with a box for the destination; generate checks the row and asks the clerk, and resend does the
 * long work and shows the archive. Rows that are themselves resends are refused before the
 * question.
 */
#include "exchange/screens/resend_package_screen.h"

#include "exchange/screens/long_work.h"
#include "exchange/sending.h"

namespace quorvane::exchange {

using namespace forms;

ResendPackageScreen::ResendPackageScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : Screen(desk, {.name = screenName("frmreenviozip", which), .title = "PROCESO DE REENVIO   "}), site_(site),
      which_(which), log_(*this, site,
                          {.log = which.sendLog,
                           .order = which.sendLog.byPackage,
                           .fields = sendLogFields(site, which.sendLog),
                           .tips = {"Primer Registro", "Registro Anterior", "Siguiente Registro", "Ultimo Registro"}}),
      destination_(*this, site, {.picks = PathBox::Picks::Destination}) {
    setContent(column({
        heading("REGISTRO DE ENVIOS"),
        grow(log_.item()),
        panel({}, row({"Ruta Destino para Archivo de Envio", grow(destination_.item())})),
        buttons({add<Button>("cmdgenerar", {.caption = "&Generar Reenvio", .action = [this] { generate(); }}),
                 add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
        result_.with(archive_),
    }));
    // Stays hidden until a resend succeeds, since there is no archive to name before that.
    result_.hide();
}

void ResendPackageScreen::generate() {
    const QString title = "Proceso de Reenvio";
    const auto logRow = log_.grid().current();
    cursor().moveTo(log_.grid());
    if (!logRow)
        return tell(title, "No hay ningún envío para reenviar", Icon::None);
    // No record carries the number of a resend, so a package rebuilt from such a row would have no
    // records to find.
    if (!canResend(which_, *logRow))
        return tell(title, "Solo de puede reenviar los envios\ncon estado igual a 'Enviado'", Icon::None);

    // This is the number of the earlier package, read from the log row. It is passed on to resend
    // for the closing message.
    const QString number = QString::number(logRow->integer(which_.sendLog.numenvio));
    if (confirm(title, "Se Generara el Reenvio del Envio Nº" + number + "\nSeguro de Continuar?", Icon::Warning,
                Answer::No))
        resend(*logRow, number);
}

void ResendPackageScreen::resend(const table::Row& logRow, const QString& number) {
    const QString title = "PROCESO DE REENVIO";
    std::optional<SentPackage> package;
    // The package is filled inside the work, so the optional may be read only once attemptLong has
    // reported success. Leaving here on failure keeps the lines below from reading an empty one.
    if (!attemptLong(*this, title, [&](const Progress& progress) {
            package = resendPackage({site_, which_, destination_.path(), progress}, logRow);
        }))
        return;

    log_.grid().first();
    archive_.setText(text::fromPath(package->archive));
    result_.show();
    // One success ends the choice of destination on this form: nothing in this class enables the
    // button again.
    destination_.button().setEnabled(false);
    // The two numbers differ: the archive is named after the new package, while the message gives
    // the number of the earlier one whose records it holds.
    tellDone(title, "PROCESO DE REENVIO FINALIZADO\nSE HA CREADO EL ARCHIVO " + package->name.archive() +
                        "\nCONTENIENDO EL ENVIO Nº" + number.rightJustified(10));
}

} // namespace quorvane::exchange
