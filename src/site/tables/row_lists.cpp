/*
 * Names the tables behind the death tabulations and the surveillance lists.
 */
#include "site/tables/row_lists.h"

namespace quorvane::site {

Gcaudef667::Gcaudef667() : Declaration("GCAUDEF667") {}
Capitulo::Capitulo() : Declaration("capitulo") {}
Grupo::Grupo() : Declaration("grupo") {}
Categoria::Categoria() : Declaration("categoria") {}
Grupomat::Grupomat() : Declaration("GRUPOMAT") {}
// Passes the name through, so that both surveillance tables begin with the same four columns.
DiseaseTable::DiseaseTable(std::string_view table) : Declaration(table) {}
Enfsujvig::Enfsujvig() : DiseaseTable("enfsujvig") {}
Enfsvdet::Enfsvdet() : DiseaseTable("enfsvdet") {}

} // namespace quorvane::site
