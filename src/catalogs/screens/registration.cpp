/*
 * Fills the forms registry with the catalog viewers, each under its window name. Viewers that
 * differ only in data are listed in two local arrays, one pairing windows with code tables and one
 * of searchable listings, and a loop adds each row along with the shared site. The two viewers
 * that need no such data are added singly at the end.
 */
#include "catalogs/screens/registration.h"

#include "catalogs/screens/code_table_viewer.h"
#include "catalogs/screens/icd_browser.h"
#include "catalogs/screens/limits_viewer.h"
#include "catalogs/screens/searchable_viewer.h"
#include "forms/registry.h"

namespace quorvane::catalogs {

void registerScreens(forms::Registry& registry, site::Site& site) {
    const QString title = "CONSULTA DE TABLAS";
    // `inCodeOrder` is set for `frmmantnivel` alone; the other windows keep its default.
    const std::pair<CodeTableViewer::Window, CodeTableView> birthCodes[]{
        {{"frmmantsitocu", "Consulta de Tablas"}, {"sitocurr", "Tabla Sitio de Ocurrencia"}},
        {{"frmmantattpa", title}, {"attparto", "Tabla Atencion del Parto"}},
        {{"frmmanttippar", title}, {"tipparto", "Tabla Tipo de Parto"}},
        {{"frmmantconpar", title}, {"condpart", "Tabla  Condicion de Parto"}},
        {{.name = "frmmantnivel", .title = title, .inCodeOrder = true},
         {"nivinstruccion", "Tabla Nivel de Instruccion"}},
        {{"frmmantocupa", title}, {"grupocupacion", "Tabla de Ocupacion de la Madre"}},
        {{"frmmantesconyu", title}, {"estconyuge", "Tabla Estado Conyugal"}},
    };
    for (const auto& [window, view] : birthCodes)
        registry.add<CodeTableViewer>(window.name, site, window, view);

    // The listings are named, not called: SearchableViewer calls the function while it is being
    // built. Only the district viewer sets `enterCloses`, so only there does the second Enter
    // close the window.
    const SearchableViewer::Window searchable[]{
        {"frmconstabocupacion", "Consulta de tabla de Ocupaciones ---- DEFUNCIONES", occupationListing},
        {.name = "frmconsubigeo", .title = "Consulta de Ubigeo", .listing = districtListing, .enterCloses = true},
    };
    for (const SearchableViewer::Window& window : searchable)
        registry.add<SearchableViewer>(window.name, site, window);

    registry.add<IcdBrowser>("frmconcie10", site);
    registry.add<LimitsViewer>("frmrangos", site);
}

} // namespace quorvane::catalogs
