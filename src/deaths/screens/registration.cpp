/*
 * Enters the deaths screens in the registry under their names. Entry and annulment are registered
 * with ready descriptions, while modification, the two reviews and the query are built by
 * factories that run when the screen is opened. Those factories share one flag, which the
 * modification and the reviews set and the query reads, so the order in which a user opens the
 * screens changes how the query searches.
 */
#include "deaths/screens/registration.h"

#include "deaths/screens/death_panel.h"
#include "deaths/screens/review_screen.h"
#include "forms/registry.h"
#include "registers/screens/annulment_screen.h"
#include "registers/screens/entry_screen.h"
#include "registers/screens/modification_screen.h"
#include "registers/screens/query_screen.h"

namespace quorvane::deaths {
namespace {

using namespace registers;
using site::defunciones;

// Entry, modification and query are all given DeathPanel through here, so a change to that panel
// reaches the three of them.
Carrier carrier(const QString& name, const QString& title) {
    return {site::deaths, name, title, makePanel<DeathPanel>};
}

/// The lists differ in their second column only.
Listing listing(const ListColumn& second) {
    constexpr int nameWidth = 22;
    return {.which = site::deaths,
            .heading = "REGISTRO DE DEFUNCIONES",
            .columns = {{"NumRegistro", defunciones.codregistr},
                        second,
                        {"NºFicha", defunciones.numserie},
                        {"FechaDigitacion", defunciones.fecregistr},
                        {"FechaDefun", defunciones.lf56fecha},
                        {"Nº Envio", defunciones.numenvio},
                        {"ApellidoPaterno", defunciones.id22apepat, nameWidth},
                        {"ApellidoMaterno", defunciones.id23apemat, nameWidth},
                        {"Nombres", defunciones.id21nombre, nameWidth}}};
}

// The flag arrives by value: the listing keeps what it was at this call, and a later change does
// not reach it.
Browsing browsing(const QString& name, const QString& title, bool wholeValues) {
    Listing records = listing({"PtoDig", defunciones.ptodigi});
    records.rows.wholeValues = wholeValues;
    return {.carrier = carrier(name, title),
            .listing = records,
            .search = {.options = {"Buscar por NºRegistro", "Buscar por Ape. Paterno ", "Buscar por Ape. Materno ",
                                   "Ambos Apellidos", "Buscar por Nº Ficha"}}};
}

// Each call builds a new description, so the registration below can ask once for the name and once
// for the whole.
Annulling annulment() {
    Listing records = listing({"Estado", defunciones.estado});
    records.previousTip = "Registro Anterior";
    return {.name = "frmeliminadef_01", .title = "ElLIMINAR REGISTRO DE DEFUNCIONES", .listing = records};
}

} // namespace

void registerScreens(forms::Registry& registry, site::Site& site) {
    const Carrier entry = carrier("frmdefingreso_25", "NUEVO REGISTRO - DEFUNCIONES");
    registry.add<EntryScreen>(entry.name, site, entry);
    registry.add<AnnulmentScreen>(annulment().name, site, annulment());

    // A query finds a record by the beginning of a surname until a screen that changes records has been opened. From
    // then on it wants the whole value, as those screens do.
    const auto wholeValues = std::make_shared<bool>(false);
    // The factories outlive this function. Each copies the pointer and so shares one bool, where a
    // plain captured bool would give each its own. `site` is held by reference and must outlive
    // the registry.
    const QString modification = "frmmodifdef_05";
    registry.add(modification, [=, &site](forms::Desk& desk) {
        *wholeValues = true;
        return std::make_unique<ModificationScreen>(
            desk, site, browsing(modification, "MODIFICAR REGISTRO DE DEFUNCIONES", *wholeValues));
    });
    const auto addReview = [&](const QString& name, ReviewColumns (*columns)(const site::Site&)) {
        // `name` and `columns` are copied into the factory, because the references of the outer
        // lambda end with this function. The columns are built at each opening.
        registry.add(name, [=, &site](forms::Desk& desk) {
            *wholeValues = true;
            return std::make_unique<ReviewScreen>(desk, site, name, columns(site));
        });
    };
    addReview("frmcontrolcal5", administratorColumns);
    addReview("frmcontrolcal6", masterColumns);
    const QString query = "frmconsuldef_02";
    // The flag is read at each opening. A query opened first gets false; after a modification or
    // review has been opened, the next query gets true.
    registry.add(query, [=, &site](forms::Desk& desk) {
        return std::make_unique<QueryScreen>(desk, site,
                                             browsing(query, "CONSULTA REGISTRO DE DEFUNCIONES", *wholeValues));
    });
}

} // namespace quorvane::deaths
