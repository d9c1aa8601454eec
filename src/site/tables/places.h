/*
 * Describes the catalogs of places, in two separate hierarchies: department, province, district
 * and populated centre, and continent and country. A place's key starts with the codes of the
 * places around it, because its own code need only be unique within them. Columns stand before the
 * tags and keys built from them, since members are initialised in that order.
 */
#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// Departments.
struct Kutadpto : Declaration {
    Kutadpto();
    Column dptcdpto = text("dptcdpto", 2);
    Column dpttdscl = text("dpttdscl", 40);
    Tag byCode = codeTag("DPTO", dptcdpto);
};
inline const Kutadpto kutadpto;

/// Provinces.
struct Kutaprov : Declaration {
    Kutaprov();
    Column prvcdpto = text("prvcdpto", 2);
    Column prvcprov = text("prvcprov", 2);
    Column prvtdscl = text("prvtdscl", 40);
    // Province "02" of department "01" has the key "0102", apart from "0202" in department "02".
    Tag byCode = codeTag("PRVCDPTO", prvcdpto + prvcprov);
    // Has the same key as byCode, but reindexedTags leaves it out.
    Tag provincia = installedTag("provincia", prvcdpto + prvcprov);
};
inline const Kutaprov kutaprov;

/// Districts.
struct Kutadist : Declaration {
    Kutadist();
    Column dstcdpto = text("dstcdpto", 2);
    Column dstcprov = text("dstcprov", 2);
    Column dstcdist = text("dstcdist", 2);
    Column dsttdscl = text("dsttdscl", 40);
    Tag byCode = codeTag("DSTCPROV", dstcdpto + dstcprov + dstcdist);
    Tag distrito = installedTag("distrito", dstcdpto + dstcprov + dstcdist);
};
inline const Kutadist kutadist;

/// Each district with the names of its department and province, for the place search.
struct Ubigeo : Declaration {
    Ubigeo();
    Column dstcdpto = text("dstcdpto", 2);
    Column dstcprov = text("dstcprov", 2);
    Column dstcdist = text("dstcdist", 2);
    Column dpttdscl = text("dpttdscl", 40);
    Column prvtdscl = text("prvtdscl", 40);
    Column dsttdscl = text("dsttdscl", 40);
    // No tag orders this table by its code; the key is declared only so that rowCode and codeOf
    // can name a row.
    KeyExpression byCode = namedBy(dstcdpto + dstcprov + dstcdist);
};
inline const Ubigeo ubigeo;

/// Populated centres.
struct Kutacenp : Declaration {
    Kutacenp();
    // For example "01", "01", "02" and "0003" give "0101020003", which fills the ten characters.
    Column cpoccpo = text("cpoccpo", 10); ///< the four codes below, joined
    Column cpocdpto = text("cpocdpto", 2);
    Column cpocprov = text("cpocprov", 2);
    Column cpocdist = text("cpocdist", 2);
    Column cpoccpo1 = text("cpoccpo1", 4);
    Column cpotdscl = text("cpotdscl", 30); ///< as wide as the death record keeps it
    // The joined column alone is the key, so it must agree with the four parts.
    Tag byCode = codeTag("KUTACENP", cpoccpo);
};
inline const Kutacenp kutacenp;

struct Continen : Declaration {
    Continen();
    Column cod_cont = text("cod_cont", 2);
    Column nom_cont = text("nom_cont", 30);
    Tag byCode = codeTag("CONTINENTE", cod_cont);
};
inline const Continen continen;

struct Pais : Declaration {
    Pais();
    Column cod_cont = text("cod_cont", 2);
    Column cod_pais = text("cod_pais", 2); ///< within its continent
    Column nom_pais = text("nom_pais", 40);
    // The continent comes first, as two continents may use the same country code.
    Tag byCode = codeTag("PAISES", cod_cont + cod_pais);
};
inline const Pais pais;

} // namespace quorvane::site
