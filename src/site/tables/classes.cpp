/*
 * Constructs the class tables and their small companions under their table names.
 */
#include "site/tables/classes.h"

namespace quorvane::site {

// Each table calls its bounds differently, so their names are passed in; both get the same width,
// three digits for `rangoedades`.
ClassTable::ClassTable(std::string_view table, std::string_view lower, std::string_view upper, std::size_t digits)
    : Declaration(table), lowerBound(number(lower, digits)), upperBound(number(upper, digits)) {}

Rangoedades::Rangoedades() : ClassTable("rangoedades", "edadinicia", "edadfin", 3) {}
Meses::Meses() : Declaration("meses") {}
Sexo::Sexo() : Declaration("sexo") {}
Leeryescri::Leeryescri() : Declaration("leeryescri") {}
Ordennaci::Ordennaci() : Declaration("ordennaci") {}

} // namespace quorvane::site
