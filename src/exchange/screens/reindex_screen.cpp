/*
 * Rebuilds the indexes of one register's tables at the clerk's request and shows which table is
 * being worked on. The constructor lays out the form with its progress panel hidden; start asks
 * for consent, shows the panel, runs the work within the same call and reports the failures it
 * gets back.
 */
#include "exchange/screens/reindex_screen.h"

#include "exchange/reindex.h"
#include "exchange/screens/long_work.h"
#include "forms/button.h"
#include "forms/desk.h"

namespace quorvane::exchange {

using namespace forms;

ReindexScreen::ReindexScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : Screen(desk, {.name = screenName("frmreindex", which),
                    .title = which == site::births ? "Reindexar Base de Datos" : "Reindexar Base de Datos DEFUNCIONES",
                    .modal = false}),
      site_(site), which_(which) {
    auto& working = add<Display>("txtreindexando");
    working.setText("Reindexando.............");
    setContent(column({
        heading(" PROCESO DE REINDEXADO"),
        progress_.with(form({{{}, working}, {"Archivo", table_}})),
        buttons({add<Button>("cmdiniciar", {.caption = "&Iniciar Proceso", .action = [this] { start(); }}),
                 add<Button>("cmdsalir", {.caption = "&salir", .action = [this] { close(); }})}),
    }));
    keepRoom(progress_);
    progress_.hide();
}

void ReindexScreen::start() {
    if (!acceptOrCancel(
            *this, "PROCESO DE REINDEXACION",
            "ANTES DE INICIAR EL PROCESO DEBE ESTAR SEGURO QUE\nOTROS USUARIOS NO ESTEN UTILIZANDO EL SISTEMA"))
        return;

    // Handed to reindex as its callback. The work does not return to the form until it is
    // finished, so the desk gets its turn here, after each new caption.
    const auto announce = [this](const QString& caption) {
        table_.setText(caption);
        desk().breathe();
    };
    progress_.show();
    announce("Reindexando.....");
    // Failures come back as a list of texts instead of ending the run. With two entries, the
    // warning below shows its opening line and then two more, one for each.
    const QStringList failures = reindex(site_, which_, announce);
    progress_.hide();

    const QString title = "PROCESO DE REINDEXADO";
    if (failures.isEmpty())
        tellDone(title, "PROCESO DE REINDEXADO TERMINADO", Icon::None);
    else
        tell(title, "No se pudieron reindexar todas las tablas:\n" + failures.join('\n'), Icon::Warning);
}

} // namespace quorvane::exchange
