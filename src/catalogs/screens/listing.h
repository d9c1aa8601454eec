#pragma once

#include "catalogs/catalog_search.h"
#include "forms/row_grid.h"

namespace quorvane::catalogs {

/// A column in which the clerk can search.
struct SearchField {
    table::Column column;
    QString caption; ///< of the option that chooses it; a listing with one field has no such options
    QString prompt;  ///< beside the search box once it is chosen
    QString tip;
    int shaded = -1; ///< the column of the grid that is shaded meanwhile
};

/// How one catalog is listed and searched, in a search window or a viewer alike.
struct Listing {
    const table::Schema* catalog = nullptr;
    QString heading;
    QString catalogName;
    std::vector<forms::RowGrid::Field> columns;
    std::vector<SearchField> fields;
    int firstField = 0;
    Scope scope;

    QString invitation; ///< over the search box
    QString prompt = "Nombre a Buscar";
    QString boxTip = "Texto de  Busqueda";
    QStringList positions{"Buscar al Inicio del Nombre", "Buscar en Cualquier Posicion"};
    bool optionsKeepText = false; ///< otherwise choosing an option starts the search text afresh
};

/// The catalogs that have both a search window and a viewer.
[[nodiscard]] Listing districtListing();
[[nodiscard]] Listing icdListing();
[[nodiscard]] Listing occupationListing();

} // namespace quorvane::catalogs
