/*
 * Replaces catalogs with those of an archive that the user picks. start checks the choice and asks
 * for confirmation, replaceCatalogs opens the archive as a CatalogUpdate under attemptLong, and
 * replace puts in one catalog at a time. Each catalog succeeds or fails by itself, so an update
 * can be partial, and the closing message lists the ones that went in.
 */
#include "exchange/screens/catalog_update_screen.h"

#include "exchange/names.h"
#include "exchange/screens/long_work.h"
#include "forms/desk.h"

namespace quorvane::exchange {
namespace {

using namespace forms;

constexpr const char* messageTitle = "Actualizacion de Tablas";

} // namespace

CatalogUpdateScreen::CatalogUpdateScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : Screen(desk, {.name = screenName("frmacttabunzip", which),
                    .title = "ACTUALIZACION DE TABLAS    (ENVIO DE TABLAS ACTUALIZADAS POR LA SEDE CENTRAL)"}),
      site_(site), which_(which),
      source_(*this, site, {.picks = PathBox::Picks::Archive, .buttonTip = "Selecciona el archivo ZIP "}),
      notice_(add<Notice>("ventanaerror", {.title = messageTitle})) {
    setContent(column({
        panel({}, form({{"Ruta de Origen ", grow(source_.item())},
                        {{}, hint("Seleccione el Archivo enviado por la Sede Central (* . ZIP) ")}})),
        row({grow(notice_),
             add<Button>("cmdiniciar", {.caption = "&Actualizar Tablas",
                                        .tip = "Haga Click aqui para Iniciar la Actualizacion de las Tablas",
                                        .action = [this] { start(); }}),
             add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
}

void CatalogUpdateScreen::start() {
    if (source_.text().isEmpty())
        return tell("Proceso de Actualizacion de Tablas", "No ha especificado el Archivo para la Actualizacion",
                    Icon::None);
    // A backup of the register is turned away before the user is asked to confirm anything.
    if (beginsLikeBackup(which_, source_.text()))
        return tell(messageTitle, "EL archivo no Contiene Ninguna Tabla para Actualizar", Icon::None);
    if (!acceptOrCancel(*this, messageTitle,
                        "Se Actualizaran las Tablas del Sistema.\nAntes debe asegurarse que otros usuarios\n"
                        "no esten utilizando el Sistema"))
        return;

    notice_.say({}, "Actualizando Tablas........");
    const QString replaced = replaceCatalogs();
    // Hidden before either closing message, so that the notice does not go on saying that tables
    // are being updated.
    notice_.hide();
    if (replaced.isEmpty())
        tell(messageTitle, "No se actualizo ninguna Tabla", Icon::None);
    else
        tellDone(messageTitle, "Se actualizaron las Siguientes Tablas:\n" + replaced, Icon::None);
}

// Gives one line for each catalog replaced. Empty means either that the archive could not be
// opened or that no catalog went in, and start shows the same message for both.
QString CatalogUpdateScreen::replaceCatalogs() {
    // Optional because the object is built inside the work given to attemptLong, yet must outlive
    // it for the replacements below.
    std::optional<CatalogUpdate> update;
    if (!attemptLong(*this, messageTitle,
                     [&](const Progress& progress) { update.emplace(site_, which_, source_.path(), progress); }))
        return {};
    QString replaced;
    // A refused catalog does not stop the loop: with three in the archive and the second in use,
    // the result has the labels of the first and third.
    for (const UpdatedCatalog& catalog : update->catalogs())
        if (replace(*update, catalog))
            replaced += catalog.resultLabel + QString("\n");
    return replaced;
}

bool CatalogUpdateScreen::replace(const CatalogUpdate& update, const UpdatedCatalog& catalog) {
    if (catalog.progressLine)
        notice_.say({}, catalog.progressLine);
    desk().breathe();
    // A table in use comes back as false from the update. Throwing Stopped inside attempt turns
    // that into a message for the user and a false result here, the same way as other failures
    // that attempt handles.
    return attempt(*this, messageTitle, [&] {
        if (!update.replace(*catalog.table))
            throw Stopped("No se puede actualizar Tabla '" + std::string(catalog.inUseLabel) +
                          "'\npor que esta en Uso");
    });
}

} // namespace quorvane::exchange
