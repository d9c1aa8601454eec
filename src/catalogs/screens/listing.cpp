/*
 * Describes catalogs for the Finder. The ICD-10 and occupation listings share one shape,
 * searchable by code or description, while the district listing offers three names to search. Each
 * function returns a new Listing, which its caller may change, but the schema it points to must
 * outlive it.
 */
#include "catalogs/screens/listing.h"

#include "site/tables.h"

namespace quorvane::catalogs {
namespace {

Listing byCodeOrDescription(const table::Schema& catalog, const QString& name, const table::Column& code,
                            const table::Column& description, int width) {
    // Field 1 is the description, so the search opens on it. The prompt must name that same field,
    // as it stands until another one is chosen.
    return {.catalog = &catalog,
            .catalogName = name,
            .columns = {{"Codigo", code}, {"Descripcion", description, width}},
            .fields = {{code, "Buscar por Codigo", "Codigo a buscar"},
                       {description, "Buscar por Descripcion", "Descripcion a buscar"}},
            .firstField = 1,
            .prompt = "Descripcion a Buscar"};
}

} // namespace

Listing districtListing() {
    using site::ubigeo;
    // The number that ends each field is the index of its column in the grid: 2 for the district,
    // 1 for the province, 0 for the department. Moving a column means changing these numbers too.
    return {
        .catalog = &ubigeo,
        .heading = "Ubigeo",
        .catalogName = "Ubigeo Nacional",
        .columns = {{"Departamento", ubigeo.dpttdscl, 20},
                    {"Provincia", ubigeo.prvtdscl, 22},
                    {"Distrito", ubigeo.dsttdscl, 26},
                    {"CodDep", ubigeo.dstcdpto},
                    {"CodProv", ubigeo.dstcprov},
                    {"CodDist", ubigeo.dstcdist}},
        .fields = {{ubigeo.dsttdscl, "Buscar por Distrito", "Distrito", "Haga Click aqui para buscar por Distrito", 2},
                   {ubigeo.prvtdscl, "Buscar por Provincia", "Provincia", "Haga Click aqui para Buscar por Provincia",
                    1},
                   {ubigeo.dpttdscl, "Buscar por Departam", "Departamento", "Haga Click para Buscar por Departamento",
                    0}},
        .invitation = "Ingrese Nombre a Buscar",
        .prompt = "Distrito",
        .optionsKeepText = true,
    };
}

Listing icdListing() {
    return byCodeOrDescription(site::catcie10, "Catalogo del CIE10", site::catcie10.cod, site::catcie10.desc, 112);
}

Listing occupationListing() {
    using site::ocupacion;
    Listing listing = byCodeOrDescription(ocupacion, "Tabla de Ocupaciones", ocupacion.code, ocupacion.description, 46);
    // Shown but not searchable, since it is not added to the fields.
    listing.columns.emplace_back("Subgrupo", ocupacion.n6, 44);
    return listing;
}

} // namespace quorvane::catalogs
