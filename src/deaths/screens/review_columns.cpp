/*
 * Builds the two sets of columns that the review grid can show. A column is either a stored field
 * shown directly or a function that turns the record's code into words through a catalog. Such
 * functions all come from lookedUp(), which answer() and department() call with the catalog, key
 * and name that suit them. The catalogs are opened while the set is built, and the functions keep
 * them for as long as the grid uses them.
 */
#include "deaths/screens/review_columns.h"

#include "catalogs/answers.h"

namespace quorvane::deaths {
namespace {

using site::defunciones;
using Text = std::function<QString(const table::RowView&)>;

constexpr int nameWidth = 14;
constexpr int placeWidth = 13;
constexpr int wordingWidth = 24;

/// Shows `name` of the catalog row whose key is the record's `code`.
Text lookedUp(const table::Column& code, const table::Table& catalog, const table::Tag& tag,
              const table::Column& name) {
    // Everything is captured by copy, because the function is called long after the arguments are
    // gone. The code is trimmed before the search, and one that the catalog lacks gives an empty
    // cell rather than an error.
    return [=](const table::RowView& row) {
        return catalogs::lookUp(catalog, tag, text::trimmed(row, code), name).value_or("");
    };
}

// For the sex column, the record's da31sexo is sought by the key of tiposexo and the cell shows
// the description found. The table is opened once for the column, not for each cell.
Text answer(const site::Site& site, const table::Column& code, const site::CodeTable& answers) {
    return lookedUp(code, site.open(answers), answers.byCode, answers.description);
}

// Serves the office, the residence and the place of death alike: they differ in the column that
// holds the code.
Text department(const site::Site& site, const table::Column& code) {
    return lookedUp(code, site.open(site::kutadpto), site::kutadpto.byCode, site::kutadpto.dpttdscl);
}

} // namespace

ReviewColumns masterColumns(const site::Site& site) {
    using site::ocupacion;
    // The list order is the order of the columns. The optional third value is a width; where it is
    // absent, the field keeps its default. The occupation calls lookedUp() directly because it
    // shows `n6` of its catalog, not a `description`.
    return {
        {"NºCertificado", defunciones.codregistr},
        {"NºSerie", defunciones.numserie},
        {"Nombre", defunciones.id21nombre, nameWidth},
        {"Ape Pat", defunciones.id22apepat, nameWidth},
        {"Apell Mat", defunciones.id23apemat, nameWidth},
        {"Fecha Falle", defunciones.lf56fecha},
        {"Sexo", answer(site, defunciones.da31sexo, site::tiposexo), 10},
        {"Estado Cony", answer(site, defunciones.da33conyu, site::estconyugedef), 11},
        {"Edad", defunciones.da32edad},
        {"Periodo", answer(site, defunciones.da32tiem, site::tiempo), 7},
        {"OF estadistica", department(site, defunciones.rg11dpto), placeWidth},
        {"ResidHabitual", department(site, defunciones.rh42dpto), placeWidth},
        {"Lugar de Fall", department(site, defunciones.lf51dpto), placeWidth},
        {"Causa_Basica", defunciones.cd63caubas},
        {"Causa_a", defunciones.cd63ciea},
        {"Causa_b", defunciones.cd63cieb},
        {"Causa_c", defunciones.cd63ciec},
        {"Causa_O", defunciones.cd63cied},
        {"Ocupacion", lookedUp(defunciones.da35codocu, site.open(ocupacion), ocupacion.byCode, ocupacion.n6), 30},
        {"Sitio Ocurr", answer(site, defunciones.lf57codsit, site::sitocurrdef), 20},
    };
}

ReviewColumns administratorColumns(const site::Site& site) {
    // Has no name columns, and must stay so to keep what the header promises for this profile. The
    // four wordings follow the codes as a group, in the same order from a to d.
    return {
        {"NºCertificado", defunciones.codregistr},
        {"NºSerie", defunciones.numserie},
        {"Año", defunciones.lf56fecha},
        {"Sexo", answer(site, defunciones.da31sexo, site::tiposexo), 10},
        {"Edad", defunciones.da32edad},
        {"Periodo", answer(site, defunciones.da32tiem, site::tiempo), 7},
        {"ResidHabitual", department(site, defunciones.rh42dpto), placeWidth},
        {"Causa_a", defunciones.cd63ciea},
        {"Causa_b", defunciones.cd63cieb},
        {"Causa_c", defunciones.cd63ciec},
        {"Causa_O", defunciones.cd63cied},
        {"Causa_Basica", defunciones.cd63caubas},
        {"Descripcion_Cie10_a", defunciones.cd63cieade, wordingWidth},
        {"Descripcion_Cie10_b", defunciones.cd63ciebde, wordingWidth},
        {"Descripcion_Cie10_c", defunciones.cd63ciecde, wordingWidth},
        {"Descripcion_Cie10_d", defunciones.cd63ciedde, wordingWidth},
    };
}

} // namespace quorvane::deaths
