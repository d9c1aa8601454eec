#pragma once

#include "site/tables/declaration.h"

/// The tables of the folder `cie10`, by which the master's report generator classes a basic cause. The tables of the
/// same names in the data directory itself are others.
namespace quorvane::site::cie10 {

/// Each ICD-10 code with the classes that it belongs to.
struct Catcie10 : Declaration {
    Catcie10();
    Column cod = text("cod", 4);
    Column cod_cap = text("cod_cap", 2);
    Column cod_grupo = text("cod_grupo", 3);
    Column cod_cat = text("cod_cat", 3);
    Column ops667 = text("ops667", 1);
    Column subops667 = text("subops667", 3);
    Tag byCode = codeTag("cod", cod);
};
inline const Catcie10 catcie10;

struct Capitulo : Declaration {
    Capitulo();
    Column cod_cap = text("cod_cap", 2);
    Column desc_cap = text("desc_cap", 150);
    Tag byCode = codeTag("cod_cap", cod_cap);
};
inline const Capitulo capitulo;

struct Grupo : Declaration {
    Grupo();
    Column cod_gru = text("cod_gru", 3); ///< within its chapter
    Column desc_gru = text("desc_gru", 150);
    Column cod_cap = text("cod_cap", 2);
    Tag byCode = codeTag("cod_gru", cod_cap + cod_gru);
};
inline const Grupo grupo;

struct Categori : Declaration {
    Categori();
    Column cod_cat = text("cod_cat", 3);
    Column desc_cat = text("desc_cat", 150);
    Column cod_cap = text("cod_cap", 2);
    Column cod_gru = text("cod_gru", 3);
    Tag byCode = codeTag("cod_cat", cod_cat);
};
inline const Categori categori;

/// The rows of one level of the 6/67 list.
struct List667 : Declaration {
    List667(std::string_view table, std::string_view codeName, std::size_t digits);
    Column code;
    Column descripcio = text("descripcio", 150);
    KeyExpression byCode = namedBy(code);
};
inline const List667 lista_66_7{"cie10/lista_66_7", "codigo", 1};
inline const List667 sub667{"cie10/sub667", "cod", 3};

} // namespace quorvane::site::cie10
