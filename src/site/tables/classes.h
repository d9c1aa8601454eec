/*
 * Declares small lookup tables, of which those for numeric classes share one base. Members are
 * initialised in the order they are declared, so a column has to stand before the tag or key
 * expression that uses it.
 */
#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// The classes into which the report generators divide a numeric answer. Both bounds are included.
struct ClassTable : Declaration {
    ClassTable(std::string_view table, std::string_view lower, std::string_view upper, std::size_t digits);
    // Initialised before the two bounds, whatever the constructor's list says, because it is
    // declared before them.
    Column norden = number("norden", 2);
    Column lowerBound;
    Column upperBound;
    KeyExpression inOrder = namedBy(norden);
};
inline const ClassTable rangopesos{"rangopesos", "pesoinicia", "pesofin", 6};
inline const ClassTable rangoembrzsem{"rangoembrzsem", "durac_i", "dura_f", 2};

struct Rangoedades : ClassTable {
    Rangoedades();
    // Built on the same column as the inherited inOrder; the other two class tables declare no
    // tag.
    Tag byOrder = tag("orden", norden);
};
inline const Rangoedades rangoedades;

struct Meses : Declaration {
    Meses();
    Column nmes = number("nmes", 2);
    Column mes = text("mes", 10);
    Tag byNumber = codeTag("meses", nmes);
};
inline const Meses meses;

struct Sexo : Declaration {
    Sexo();
    Column codsexo = text("codsexo", 1);
    Column sexo = text("sexo", 15);
    KeyExpression byCode = namedBy(codsexo);
};
inline const Sexo sexo;

struct Leeryescri : Declaration {
    Leeryescri();
    Column cod = text("cod", 1);
    Column sino = text("sino", 2);
    KeyExpression byCode = namedBy(cod);
};
inline const Leeryescri leeryescri;

struct Ordennaci : Declaration {
    Ordennaci();
    Column orden = number("orden", 2); ///< the mother's pregnancies
    Column t_orden = text("t_orden", 20);
    // Rows are named by the number itself, not by a text code as in `sexo` and `leeryescri`.
    KeyExpression byOrder = namedBy(orden);
};
inline const Ordennaci ordennaci;

} // namespace quorvane::site
