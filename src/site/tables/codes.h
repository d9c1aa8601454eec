#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// The answers to one question of a certificate: a code and its description.
struct CodeTable : Declaration {
    struct Field {
        std::string_view name;
        std::size_t width;
    };
    CodeTable(std::string_view table, Field codeField, Field descriptionField, std::string_view tagName,
              std::string_view installedTagName = {});

    Column code;
    Column description;
    Tag byCode;
};

inline const CodeTable estado{"estado", {"codigo", 1}, {"descripcio", 20}, "ESTADO"};

// The birth certificate. But for the declarant, a code is the digit typed with a zero before it.
inline const CodeTable sitocurr{"sitocurr", {"codsitocu", 2}, {"desitocu", 20}, "sitocurr"};
inline const CodeTable attparto{"attparto", {"codattpart", 2}, {"desattpart", 20}, "attparto"};
inline const CodeTable tipparto{"tipparto", {"codtippart", 2}, {"destippart", 20}, "tipparto"};
inline const CodeTable condpart{"condpart", {"codconpa", 2}, {"desconpa", 20}, "condpart"};
inline const CodeTable nivinstruccion{"nivinstruccion", {"codniv", 2}, {"descripcio", 40}, "nivinstruc"};
inline const CodeTable estconyuge{"estconyuge", {"codigo", 2}, {"descripcio", 15}, "ESTCONYUGE"};
inline const CodeTable grupocupacion{"grupocupacion", {"codocup", 2}, {"descripcio", 35}, "GRUPOCUPAC"};
inline const CodeTable declarante{"declarante", {"coddecla", 1}, {"desdecla", 40}, "DECLARANTE"};

// The death certificate. But for the schooling, a code is what was typed.
inline const CodeTable sitocurrdef{"sitocurrdef", {"codigo", 1}, {"descripcio", 40}, "codigo", "sitocurrde"};
inline const CodeTable institucion{"institucion", {"codigo", 1}, {"descripcio", 40}, "INSTITUCIO"};
inline const CodeTable tipodocum{"tipodocum", {"codtipdoc", 1}, {"destipdoc", 40}, "CODIGO"};
inline const CodeTable tiposexo{"tiposexo", {"codigo", 1}, {"descripcio", 40}, "CODIGO"};
inline const CodeTable tiempo{"tiempo", {"codigo", 1}, {"descripcio", 40}, "CODIGO"};
inline const CodeTable estconyugedef{"estconyugedef", {"codigo", 1}, {"descripcio", 40}, "ESTCONYUG", "estconyuge"};
inline const CodeTable nivinstrucciondef{"nivinstrucciondef", {"codniv", 2}, {"descripcio", 40}, "NIVINSTRUC"};
inline const CodeTable perirepro{"perirepro", {"codigo", 1}, {"descripcio", 40}, "codigo"};
inline const CodeTable t35{"t35", {"codigo", 1}, {"descripcio", 40}, "CODIGO"}; ///< whether the deceased worked
inline const CodeTable t62{"t62", {"codigo", 1}, {"descripcio", 40}, "CODIGO"}; ///< what the certifier declares
inline const CodeTable t64{"t64", {"codigo", 1}, {"descripcio", 40}, "CODIGO"}; ///< kind of violent death
inline const CodeTable t65{"t65", {"codigo", 1}, {"descripcio", 40}, "CODIGO"}; ///< whether there was an autopsy
inline const CodeTable t71{"t71", {"codigo", 1}, {"descripcio", 40}, "CODIGO"}; ///< who certifies
inline const CodeTable ocupacio{"ocupacio", {"ocup_cod", 6}, {"ocup_des", 80}, "OCUPACIO"};

/// The occupation of the deceased: its code is `apertura` and its description `n8`.
struct Ocupacion : CodeTable {
    Ocupacion();
    Column n6 = text("n6", 80); ///< the subgroup
    Tag byDescription = tag("descripcio", trimmed(description));
};
inline const Ocupacion ocupacion;

} // namespace quorvane::site
