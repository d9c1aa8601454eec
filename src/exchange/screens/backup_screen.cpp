/*
 * Runs a register's backup from a form: the user picks a destination and confirms, and start hands
 * backUp to attemptLong, which supplies the progress and reports through the notice. The name of
 * the archive comes back through a captured variable and is shown in the form and in the closing
 * message.
 */
#include "exchange/screens/backup_screen.h"

#include "exchange/backup.h"
#include "exchange/screens/long_work.h"

namespace quorvane::exchange {

using namespace forms;

// One class serves both registers; the register decides the screen's name and title, and later
// what is backed up.
BackupScreen::BackupScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : Screen(desk,
             {.name = screenName("frmbackupzip", which),
              .title = which == site::births ? "PROCESO PARA GENERAR COPIA DE RESPALDO"
                                             : "PROCESO PARA GENERAR COPIA DE RESPALDO - BASE DE DATOS DEFUNCIONES"}),
      site_(site), which_(which),
      destination_(*this, site,
                   {.picks = PathBox::Picks::Destination,
                    .tip = "Ubicacion donde se Generara la copia de respaldo  ",
                    .buttonTip = "Selecciona la Ubicacion donde se Generara la copia de respaldo  "}) {
    setContent(column({
        panel({}, form({{"Ruta Destino", grow(destination_.item())}, {"Archivo Generado", archive_}})),
        row({grow(notice_),
             add<Button>("cmdiniciar", {.caption = "&Inicar Proceso",
                                        .tip = "Inicia proceso para generar copia de respaldo",
                                        .action = [this] { start(); }}),
             add<Button>("cmdsalir",
                         {.caption = "&Salir", .tip = "Regresa al Menu Principal", .action = [this] { close(); }})}),
    }));
}

void BackupScreen::start() {
    const QString title = "PROCESO DE BACKUP";
    // The order matters: the user is asked to confirm only once there is a destination.
    if (!destination_.hasDestination() || !acceptOrCancel(*this, title, othersMustBeOut))
        return;

    notice_.say("GENERANDO COPIA DE RESPALDO.......");
    QString archive;
    // The archive name is captured by reference and filled when backUp returns, so it is read only
    // after attemptLong has reported success.
    const auto work = [&](const Progress& progress) {
        archive = text::fromPath(backUp(site_, which_, destination_.path(), progress));
    };
    // After a failure or a cancel the field keeps the name from an earlier run, if there was one.
    if (!attemptLong(*this, title, work, &notice_))
        return;
    archive_.setText(archive);
    tellDone("GENERADOR DE COPIA DE RESPALDO", "PROCESO DE COPIA DE RESPALDO FINALIZADO\nSE HA CREADO EL ARCHIVO " +
                                                   archive + "\nCONTENIENDO UNA COPIA DE LA BASE DE DATOS\nAL " +
                                                   text::formatDate(site_.today()));
}

} // namespace quorvane::exchange
