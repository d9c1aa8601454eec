/*
 * Collects the addresses of table declarations and looks one up by name. The declarations are
 * constants that live as long as the program, so the pointers stay valid though the vector is
 * built afresh on each call.
 */
#include "site/tables.h"

namespace quorvane::site {

std::vector<const Declaration*> allTables() {
    // clang-format off
    return {
        &parametro, &usuario, &perfil, &estado,
        &nacidviv, &correla, &rango, &logenvio, &logrecep, &regnoproce, &origennac,
        &defunciones, &correladef, &logenviodef, &logrecepdef, &origendef,
        &kutadpto, &kutaprov, &kutadist, &ubigeo, &kutacenp, &continen, &pais,
        &kutadisa, &kutarede, &kutamicr, &kutaestab,
        &sitocurr, &attparto, &tipparto, &condpart, &nivinstruccion, &estconyuge, &grupocupacion, &declarante,
        &sitocurrdef, &institucion, &tipodocum, &tiposexo, &tiempo, &estconyugedef, &nivinstrucciondef, &perirepro,
        &t35, &t62, &t64, &t65, &t71, &ocupacion, &ocupacio,
        &catcie10, &tabla_d, &tabla_e, &tcombina, &tab_def, &inforcie,
        &rangoedades, &rangopesos, &rangoembrzsem, &meses, &sexo, &leeryescri, &ordennaci,
        &gcaudef667, &capitulo, &grupo, &categoria, &grupomat, &enfsujvig, &enfsvdet,
        &cie10::catcie10, &cie10::capitulo, &cie10::grupo, &cie10::categori, &cie10::lista_66_7, &cie10::sub667,
    };
    // clang-format on
}

// The folder is part of a name: "catcie10" finds the table in the data directory itself,
// "cie10/catcie10" the one in the subfolder. The first match wins, so two names must differ by
// more than case.
const Declaration* findTable(std::string_view name) {
    for (const Declaration* declared : allTables())
        if (table::equalIgnoringCase(declared->name(), name))
            return declared;
    return nullptr;
}

} // namespace quorvane::site
