/*
 * Restores a register's database from a backup archive that the clerk picks. Everything that can
 * turn the request down sits in confirmed, and start touches the database only after it has
 * returned true. During the work a notice on the form tells which part is running, and it is also
 * handed to attemptLong.
 */
#include "exchange/screens/restore_screen.h"

#include "exchange/names.h"
#include "exchange/restore.h"
#include "exchange/screens/long_work.h"
#include "forms/desk.h"

namespace quorvane::exchange {
namespace {

using namespace forms;

constexpr const char* messageTitle = "PROCESO DE RESTAURACION";

} // namespace

RestoreScreen::RestoreScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : Screen(desk, {.name = screenName("frmrestoreunzip", which), .title = "RESTAURAR BASE DE DATOS"}), site_(site),
      which_(which),
      source_(*this, site,
              {.picks = PathBox::Picks::Archive,
               .buttonTip = "Selecciona el archivo ZIP donde se encuentra contenido la copia de la Base de datos"}),
      notice_(add<Notice>("ventanaerror", {.title = messageTitle, .icon = Icon::None})) {
    setContent(column({
        panel({}, column({"Seleccione el Archivo  BK*.ZIP ", source_.item()})),
        row({grow(notice_),
             add<Button>("cmdiniciar", {.caption = "&Iniciar Restauracion",
                                        .tip = "Inicia Restauracion de la Base de Datos",
                                        .action = [this] { start(); }}),
             add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
}

// Goes from the cheapest check to the last question: a file is named, the clerk accepts that
// others must be out, the name is that of a backup, and the clerk confirms its day. The first
// refusal ends it, with nothing changed.
bool RestoreScreen::confirmed() const {
    if (source_.text().isEmpty()) {
        tell("Validacion de Datos", "El archivo de copia de respaldo no ha sido especificado", Icon::None);
        return false;
    }
    if (!acceptOrCancel(*this, messageTitle, othersMustBeOut))
        return false;
    // Gives the day of the backup, or nothing when the file is not taken for a backup of this
    // register. The day is then shown to the clerk, who can notice an old copy before it replaces
    // the data.
    const auto day = backupDayIn(which_, source_.text());
    if (!day) {
        tell("Proceso de Recepcion", "El archivo " + source_.text() + "\n No es un Archivo Backup", Icon::None);
        return false;
    }
    return confirm(messageTitle,
                   "EL ARCHIVO SELECCIONADO CONTIENE UNA COPIA\nDE LA BASE DE DATOS REALIZADA EL " + *day +
                       "\nDESEA RESTAURAR LA BASE DE DATOS?",
                   Icon::Information, Answer::No);
}

void RestoreScreen::start() {
    if (!confirmed())
        return;
    notice_.say("RESTAURANDO BASE DE DATOS..........");
    // The notice stands for two seconds before the work begins.
    desk().pause(std::chrono::seconds(2));

    // Wraps the caller's progress to change the notice on the way. What progress returns is handed
    // back unchanged, so its answer still reaches restore.
    const auto work = [this](const Progress& progress) {
        restore(site_, which_, source_.path(), [&](Stage stage, std::uint64_t done, std::uint64_t total) {
            // True at the start of the indexing stage: a report of 0 out of 500 changes the
            // notice, and 1 out of 500 leaves it as it is.
            if (stage == Stage::Indexing && done == 0)
                notice_.say("INDEXANDO...........");
            return progress(stage, done, total);
        });
    };
    if (attemptLong(*this, messageTitle, work, &notice_))
        tellDone(messageTitle, "EL PROCESO DE RESTAURACION HA\nFINALIZADO SATISFACTORIAMENTE", Icon::None);
}

} // namespace quorvane::exchange
