/*
 * Describes the four screens of the birth register as data and hands them to the registry. Each
 * builder returns the names, columns, filters and texts of one screen; the behaviour lies in the
 * shared screen classes, which receive the site and that description. Entry, modification and
 * query carry a birth panel, while annulment has only a listing. The main difference between the
 * listings is which record states they let through.
 */
#include "births/screens/registration.h"

#include "births/screens/birth_panel.h"
#include "forms/registry.h"
#include "registers/screens/annulment_screen.h"
#include "registers/screens/entry_screen.h"
#include "registers/screens/modification_screen.h"
#include "registers/screens/query_screen.h"

#include <algorithm>

namespace quorvane::births {
namespace {

using namespace registers;
using site::nacidviv;
namespace state = site::state;

// Shared by the three listings, so they cannot drift apart.
constexpr char heading[] = "REGISTRO DEL NACIDO VIVO";

// The panel is passed as a function, not as an object, so nothing is built while the screens are
// being registered.
Carrier carrier(const QString& name, const QString& title) {
    return {site::births, name, title, makePanel<BirthPanel>};
}

// The filter owns the list but not the characters: the views must point to text that outlives it,
// as constants do. A state has to match whole, since nothing is trimmed here, and an empty list
// would let no row through.
table::Filter inStates(std::vector<std::string_view> states) {
    return [states = std::move(states)](const table::RowView& row) {
        return std::ranges::count(states, row.text(nacidviv.estado)) > 0;
    };
}

// Annulled records are missing from the filter, so they are not offered for modification. A new
// state has to be added here before its records appear in this list. The search options stand in
// the same order as in query().
Browsing modification() {
    return {
        .carrier = carrier("frmmodif_11", "MODIFICAR REGISTRO DE NACIMIENTOS"),
        .listing = {.which = site::births,
                    .heading = heading,
                    .columns = {{"NumRegistro", nacidviv.codregistr},
                                {"NºLote", nacidviv.numlote},
                                {"NºFicha", nacidviv.numformat, 8},
                                {"FechaDigitacion", nacidviv.fecregist},
                                {"FechaNacimi", nacidviv.a2fechanac},
                                {"Nº Envio", nacidviv.numenvio},
                                {"ApellidoPaternoMadre", nacidviv.a10apllptm, 14},
                                {"ApellidoMaternoMadre", nacidviv.a10apllmtm, 14},
                                {"NombresMadre", nacidviv.a10nommadr, 14},
                                {"Estado", nacidviv.estado},
                                {"Libro Nº", nacidviv.incnlibro, 7},
                                {"Acta Nº", nacidviv.insnacta, 10}},
                    .rows = {.filter = inStates({state::unsent, state::sent, state::resent, state::modified})}},
        .search = {.options = {"Buscar por NºRegistro", "Buscar por Ape. Paterno Madre",
                               "Buscar por Ape. Materno Madre", "Ambos Apellidos", "Buscar por Nº Ficha"}},
    };
}

// No state filter is given, so annulled records can be consulted as well. Four columns also name
// an index: the record number, the keying date and the two surnames. They are passed by address,
// so the table description must outlive the screen; the other columns have none.
Browsing query() {
    return {
        .carrier = carrier("frmconsulta1", "CONSULTA DE REGISTRO DE NACIMIENTO"),
        .listing = {.which = site::births,
                    .heading = heading,
                    .columns = {{"NumRegistro", nacidviv.codregistr, 0, &nacidviv.byKey},
                                {"NºLote", nacidviv.numlote},
                                {"NºFicha", nacidviv.numformat},
                                {"FechaDigitacion", nacidviv.fecregist, 0, &nacidviv.byKeyingDate},
                                {"FechaNacido", nacidviv.a2fechanac},
                                {"ApellidoPaternoMadre", nacidviv.a10apllptm, 22, &nacidviv.byFirstSurname},
                                {"ApellidoMaternoMadre", nacidviv.a10apllmtm, 22, &nacidviv.bySecondSurname},
                                {"NombreMadre", nacidviv.a10nommadr, 22},
                                {"Estado", nacidviv.estado},
                                {"Nº Envio", nacidviv.numenvio}},
                    .rows = {.missKeepsTagOrder = true},
                    .previousTip = "Registro Anterior",
                    .nextTip = "Siguiente Registro"},
        .search = {.options = {"Buscar por NºRegistro", "Buscar por Ape.Paterno Madre", "Buscar por Ape.Materno Madre",
                               "Ambos Apellidos", "Buscar por NºFicha"},
                   .bothSurnamesTip = "Busca por ambos apellidos",
                   .emptyRegisterTitle = "Consulta",
                   .emptyRegister = "No existen Registros para buscar"},
    };
}

// Unlike modification(), this filter admits annulled records too, so a record stays in the list
// after its annulment. There is no carrier and no search, so the name and title are given
// directly.
Annulling annulment() {
    return {
        .name = "frmelimina_04",
        .title = "ElLIMINAR REGISTRO DE NACIMIENTO",
        .fillsDesk = true,
        .listing = {.which = site::births,
                    .heading = heading,
                    .columns = {{"NumRegistro", nacidviv.codregistr},
                                {"NºLote", nacidviv.numlote},
                                {"NºFicha", nacidviv.numformat},
                                {"FechaDigitacion", nacidviv.fecregist},
                                {"FechaNacido", nacidviv.a2fechanac},
                                {"ApellidoPaternoMadre", nacidviv.a10apllptm},
                                {"ApellidoMaternoMadre", nacidviv.a10apllmtm},
                                {"Estado", nacidviv.estado},
                                {"Nº Envio", nacidviv.numenvio}},
                    .rows = {.filter = inStates(
                                 {state::unsent, state::annulled, state::sent, state::resent, state::modified})},
                    .previousTip = "Registro Anterior"},
    };
}

} // namespace

// Each screen is registered under the name in its own description, so the two cannot differ. The
// builders are called twice in a line, which is harmless: they keep no state and return an equal
// description each time.
void registerScreens(forms::Registry& registry, site::Site& site) {
    const Carrier entry = carrier("frmingreso_32", "NUEVO REGISTRO DE NACIMIENTO");
    registry.add<EntryScreen>(entry.name, site, entry);
    registry.add<ModificationScreen>(modification().carrier.name, site, modification());
    registry.add<QueryScreen>(query().carrier.name, site, query());
    registry.add<AnnulmentScreen>(annulment().name, site, annulment());
}

} // namespace quorvane::births
