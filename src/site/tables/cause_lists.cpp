/*
 * Puts the folder into each name, since `catcie10` is also a table of the data directory itself.
 */
#include "site/tables/cause_lists.h"

namespace quorvane::site::cie10 {

Catcie10::Catcie10() : Declaration("cie10/catcie10") {}
Capitulo::Capitulo() : Declaration("cie10/capitulo") {}
Grupo::Grupo() : Declaration("cie10/grupo") {}
Categori::Categori() : Declaration("cie10/categori") {}

// The code's column name and width vary by level: one digit in `lista_66_7`, three in `sub667`.
List667::List667(std::string_view table, std::string_view codeName, std::size_t digits)
    : Declaration(table), code(text(codeName, digits)) {}

} // namespace quorvane::site::cie10
