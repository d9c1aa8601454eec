/*
 * Describes each search window as data and turns the row taken into a typed answer. Every function
 * here fills a `Search` with a listing, hints and, where needed, filters and context, then calls
 * pick(), which runs the window through pickRow() and reads the named columns. The district, cause
 * and occupation searches use ready-made listings; the others spell out theirs. Nothing is kept
 * between calls, and a window closed without a row gives an empty optional.
 */
#include "catalogs/screens/searches.h"

#include "catalogs/answers.h"
#include "catalogs/screens/search_window.h"

namespace quorvane::catalogs {
namespace {

using forms::Desk;
using table::RowView;

const QStringList quietPositions{"Buscar al inicio del nombre", "Buscar en cualquier posicion"};
const QString takeNameHint = "Presione <Enter> para Seleccionar Nombre";

/// The rows that have the code, or begin with it: an empty code takes them all.
table::Filter having(const table::Column& column, const QString& code) {
    // The code is converted to its stored form once, when the filter is made, and then compared
    // with the raw field of each row. The filter holds its own copies of column and code, so it
    // can outlive the arguments. As this is a prefix test, "1" would also take a row with "15";
    // pass codes in full to match exactly.
    return [column, code = text::toStored(code)](const RowView& row) { return row.raw(column).starts_with(code); };
}

table::Filter both(table::Filter one, table::Filter other) {
    // The second test runs only on rows that pass the first. Both filters are taken by value, so a
    // caller can go on using the ones it passed.
    return [one = std::move(one), other = std::move(other)](const RowView& row) { return one(row) && other(row); };
}

/// The cells of the row taken, in the order of the members of `Chosen`.
template <class Chosen, class... Columns>
std::optional<Chosen> pick(Desk& desk, const site::Site& site, const Search& search, const Columns&... columns) {
    const auto row = pickRow(desk, site, search);
    // The braces fill the members from left to right. As the members are all strings, columns
    // given in the wrong order would still compile and silently swap the values.
    return row ? std::optional(Chosen{text::trimmed(*row, columns)...}) : std::nullopt;
}

} // namespace

std::optional<ChosenDistrict> busubigeo(Desk& desk, const site::Site& site) {
    using site::ubigeo;
    const Search search{.name = "busubigeo",
                        .title = "BUSQUEDA DE UBIGEO",
                        .listing = districtListing(),
                        .buttonTip = "Haga Click aqui para seleccionar Ubigeo",
                        .enterHint = "Presione < Enter > para Selecionar",
                        .escapeHint = "< Esc > para Salir"};
    // Department, province, district: the order of the members of `ChosenDistrict`, not a matter
    // of how the grid shows them.
    return pick<ChosenDistrict>(desk, site, search, ubigeo.dstcdpto, ubigeo.dstcprov, ubigeo.dstcdist);
}

std::optional<ChosenCentre> frmbuscpoblado(Desk& desk, const site::Site& site, const CentreDistrict& district) {
    using site::kutacenp;
    // Kept apart because it serves twice below: joined with the district for `atOpening`, and
    // alone for `atStart`. That difference is what lets a search reach centres in other districts
    // of the same province. The department is tested too, so a province code is matched only
    // within its own department.
    const table::Filter inProvince =
        both(having(kutacenp.cpocdpto, district.cDeptCPob), having(kutacenp.cpocprov, district.cProvCPob));
    const Search search{
        .name = "frmbuscpoblado",
        .title = "BUSQUEDA DE CENTRO POBLADO",
        .listing = {.catalog = &kutacenp,
                    .columns = {{"Nombre de Centro Poblado", kutacenp.cpotdscl, 56}, {"Codigo", kutacenp.cpoccpo}},
                    .fields = {{kutacenp.cpotdscl}},
                    .scope = {.atOpening = both(inProvince, having(kutacenp.cpocdist, district.cDistCpob)),
                              .atStart = inProvince},
                    .boxTip = {},
                    .positions = quietPositions},
        .context = {{"Departamento", district.cDesDeCPo},
                    {"Provincia", district.cDesPrCPo},
                    {"Distrito", district.cDesDiCPo}},
        .selecting = Selecting::AfterBoxIfVisited,
        .buttonTip = "Haga Click para Seleccionar el Nombre",
        .enterHint = takeNameHint,
        .escapeHint = "<Esc> para Salir"};
    // The code comes first and the name second, the reverse of the grid's columns.
    return pick<ChosenCentre>(desk, site, search, kutacenp.cpoccpo, kutacenp.cpotdscl);
}

std::optional<ChosenCountry> frmbusqpais(Desk& desk, const site::Site& site) {
    using site::continen;
    using site::pais;
    // A computed column: the row of a country holds only the continent's code, so the name is
    // looked up through the `byCode` tag. The lambda owns the opened continent table, which stays
    // open as long as the listing keeps the column, and is not reopened for each row. A code with
    // no match shows as an empty cell.
    const auto continent = [continents = site.open(continen)](const RowView& row) {
        return lookUp(continents, continen.byCode, text::of(row, pais.cod_cont), continen.nom_cont).value_or("");
    };
    // With `AfterBox` the button works as soon as the search box is left, so the grid's current
    // row can be taken without entering the grid. No scope is set and no context is shown.
    const Search search{.name = "frmbusqpais",
                        .title = "BUSQUEDA DE PAIS",
                        .listing = {.catalog = &pais,
                                    .heading = "Ubigeo PAISES",
                                    .columns = {{"Nombre Pais", pais.nom_pais, 34},
                                                {"Continente", continent, 22},
                                                {"CodPais", pais.cod_pais},
                                                {"CodCont", pais.cod_cont}},
                                    .fields = {{pais.nom_pais}},
                                    .invitation = "PAIS",
                                    .boxTip = "Ingrese aqui el texto para buscar"},
                        .selecting = Selecting::AfterBox,
                        .buttonTip = "Haga Click aqui para seleccionar Ubigeo Pais",
                        .enterHint = takeNameHint};
    // Both codes are needed, continent first, although the grid shows the country's code before
    // it.
    return pick<ChosenCountry>(desk, site, search, pais.cod_cont, pais.cod_pais);
}

std::optional<ChosenFacility> frmbusqesta(Desk& desk, const site::Site& site, const FacilityType& type) {
    using site::kutaestab;
    // The scope joins the site's own DISA with the facility type under `always`. With the default
    // `type` the code is empty, having() then accepts every row, and the list covers all types in
    // the DISA. A type with no facility opens the window on `noRowsNotice` with box and grid
    // disabled.
    const Search search{
        .name = "frmbusqesta",
        .title = "BUSQUEDA DE ESTABLECIMIENTO (Lugar de Atencion)",
        .listing = {.catalog = &kutaestab,
                    .columns = {{"Nombre Establecimiento", kutaestab.esttdscl},
                                {"CodigoEstablec.", kutaestab.estcests},
                                {"Departamento", kutaestab.estcdpto},
                                {"Provincia", kutaestab.estcprov},
                                {"Distrito", kutaestab.estcdist},
                                {"Header1", kutaestab.estcdisa},
                                {"Header1", kutaestab.estctests}},
                    .fields = {{kutaestab.esttdscl}},
                    .scope = {.always = both(having(kutaestab.estcdisa, site.identity().glo_ccoddisa),
                                             having(kutaestab.estctests, type.Loc_cTipEsta))},
                    .boxTip = "Nombre de Establecimiento para buscar ",
                    .positions = quietPositions},
        .context = {{"Disa", site.identity().glo_cnombredisa}, {"TipoEstablec  ", type.Loc_cNomTipEsta}},
        .selecting = Selecting::AfterBoxIfVisited,
        .buttonTip = "Selecciona Nombre de establecimiento actual",
        .enterHint = takeNameHint,
        .escapeHint = "<Esc> Para Salir",
        .noRowsNotice = "No existen registros para este tipo de Establecimiento"};
    // The code goes to `cCodEstab` and the name to `cDesEstab`; the columns used for narrowing are
    // not returned.
    return pick<ChosenFacility>(desk, site, search, kutaestab.estcests, kutaestab.esttdscl);
}

std::optional<ChosenCause> frmbuscie10(Desk& desk, const site::Site& site) {
    // `selecting` is left at `FromGrid`, so the button waits until the cursor enters the grid.
    const Search search{.name = "frmbuscie10",
                        .title = "BUSQUEDA DE CAUSAS DE AFECCION",
                        .listing = icdListing(),
                        .buttonTip = "Haga Click aqui para seleccionar el Codigo",
                        .enterHint = "Presione < Enter > para Seleccionar",
                        .escapeHint = "< Esc > para Salir"};
    return pick<ChosenCause>(desk, site, search, site::catcie10.cod, site::catcie10.desc);
}

std::optional<QString> frmbuscodocudef(Desk& desk, const site::Site& site) {
    const Search search{.name = "frmbuscodocudef",
                        .title = "BUSQUEDA DE CODIGOS DE OCUPACION",
                        .listing = occupationListing(),
                        .buttonTip = "Haga Click aqui para seleccionar Registro",
                        .enterHint = "Presione < Enter > para Selecionar",
                        .escapeHint = "< Esc > para Salir"};
    // With a single column the answer is the bare code, not a struct.
    return pick<QString>(desk, site, search, site::ocupacion.code);
}

} // namespace quorvane::catalogs
