/*
 * Builds a code table from the names and widths it is given; code is declared before byCode, whose
 * key it is.
 */
#include "site/tables/codes.h"

namespace quorvane::site {

CodeTable::CodeTable(std::string_view table, Field codeField, Field descriptionField, std::string_view tagName,
                     std::string_view installedTagName)
    : Declaration(table), code(text(codeField.name, codeField.width)),
      description(text(descriptionField.name, descriptionField.width)), byCode(codeTag(tagName, code)) {
    // With a second tag name, as in `sitocurrdef`, "codigo" and "sitocurrde" are both keyed by
    // code.
    if (!installedTagName.empty())
        installedTag(installedTagName, code);
}

Ocupacion::Ocupacion() : CodeTable("ocupacion", {"apertura", 6}, {"n8", 80}, "codigo") {}

} // namespace quorvane::site
