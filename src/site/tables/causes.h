#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// ICD-10: categories and subdivisions, without the dot.
struct Catcie10 : Declaration {
    Catcie10();
    Column cod = text("cod", 4);
    Column desc = text("desc", 240); ///< the longest key that a tag can hold
    Column sexo = text("sexo", 1);   ///< "F", "M", or anything else for both
    Column linf = text("linf", 4);   ///< three digits and "A", "M", "D" or "H"; blank for no age limits
    Column lsup = text("lsup", 4);
    Tag byDescription = tag("DESC", trimmed(desc));
    Tag byCode = codeTag("COD", trimmed(cod));
};
inline const Catcie10 catcie10;

/// Causal relations: `cod` can be caused by the codes from `rini` to `rfin`.
struct TablaD : Declaration {
    TablaD();
    Column cod = text("cod", 4);
    Column rini = text("rini", 4);
    Column rfin = text("rfin", 4); ///< blank for rini alone
    Column mod = text("mod", 4);
    Tag byCode = tag("cod", cod);
};
inline const TablaD tabla_d;

/// Linkages: the selected cause `cod`, certified with a code from `rini` to `rfin`, becomes `causa`.
struct TablaE : Declaration {
    TablaE();
    Column cod = text("cod", 4);
    Column rini = text("rini", 4);
    Column rfin = text("rfin", 4);
    Column letras = text("letras", 8);
    Column causa = text("causa", 4); ///< blank for that other code itself
    Tag byCode = tag("cod", cod);
};
inline const TablaE tabla_e;

/// Combinations: a selected cause from `bini` to `bfin`, with a code from `rini` to `rfin`, becomes `combina`.
struct Tcombina : Declaration {
    Tcombina();
    Column bini = text("bini", 4);
    Column bfin = text("bfin", 4);
    Column rini = text("rini", 4);
    Column rfin = text("rfin", 4);
    Column letras = text("letras", 8);
    Column combina = text("combina", 4);
    Column bandera = text("bandera", 1); ///< "T" asks the coder, "V" does not
};
inline const Tcombina tcombina;

/// Part of every data directory, though no screen reads it.
struct TabDef : Declaration {
    TabDef();
    Column cod = text("cod", 4);
    Tag byCode = codeTag("cod", cod);
};
inline const TabDef tab_def;

/// Likewise.
struct Inforcie : Declaration {
    Inforcie();
    Column ncd = text("ncd", 4);
    Tag byCode = codeTag("ncd", ncd);
};
inline const Inforcie inforcie;

} // namespace quorvane::site
