/*
 * Describes the row lists that tabulations by cause can use: the table that holds the rows, the
 * columns taken from it, the way from a cause to a row, and the printed labels. `keyOf` is the
 * link between deaths and rows, since its result must equal what the table stores in the column
 * named by `key`. An empty result means that the list does not count the cause.
 */
#include "reports/tabulations/row_lists.h"

#include "reports/icd10/chapters.h"
#include "reports/icd10/groups.h"
#include "reports/icd10/list_667.h"
#include "site/tables/row_lists.h"

namespace quorvane::reports {
namespace {

using Code = std::string_view;

output::Column textColumn(const QString& name, int width) {
    return {name, output::Type::Text, width};
}

// Takes a pointer to any type with a `key`, so one helper serves subgroups, chapters and groups.
// Null, for a cause that was not found, becomes the empty key.
Code keyIn(const auto* row) {
    return row ? row->key : Code();
}

} // namespace

// The only list here whose key depends on the sex as well as the cause.
RowList list667Rows() {
    return {
        .table = &site::gcaudef667,
        .columns = {textColumn("grupo", 1), textColumn("desgrupo", 45), textColumn("sgrupo", 3),
                    textColumn("dessgrupo", 102), textColumn("intervalo", 200)},
        .key = "sgrupo",
        .keyOf = [](Code cause, Code sex) { return keyIn(subgroup667Of(cause, sex)); },
        .labels = {{.head = "Lista", .fields = {"sgrupo"}},
                   {.head = "Causa de la defunción", .fields = {"dessgrupo"}, .wrapAt = 26},
                   {.head = "CIE-10", .fields = {"intervalo"}, .wrapAt = 13}},
        .sectionBy = {"grupo", "desgrupo"},
    };
}

// `sitesOfOccurrence` renames the second column by its index, so `ROMANO` must stay there.
RowList chapterRows() {
    return {
        .table = &site::capitulo,
        .columns = {textColumn("CAPI_COD", 2), textColumn("ROMANO", 5), textColumn("CAPI_DES", 254),
                    textColumn("INICIO", 3), textColumn("FIN", 3)},
        .key = "CAPI_COD",
        .keyOf = [](Code cause, Code) { return keyIn(chapterOf(cause)); },
        .labels = {{.head = "Cap.", .fields = {"ROMANO"}},
                   {.head = "Capítulo de la CIE-10", .fields = {"CAPI_DES"}, .wrapAt = 42},
                   {.head = "Desde", .fields = {"INICIO"}},
                   {.head = "Hasta", .fields = {"FIN"}}},
    };
}

// `chapter` is compared with `capi_cod` when the rows are read, and with the chapter of each cause
// when a death is sought.
RowList groupRows(std::string_view chapter) {
    return {
        .table = &site::grupo,
        .columns = {textColumn("grup_cod", 3), textColumn("grup_des", 254), textColumn("INICIO", 3),
                    textColumn("FIN", 3), textColumn("capi_cod", 2)},
        .key = "grup_cod",
        .keyOf = [](Code cause, Code) { return keyIn(groupOf(cause)); },
        .chapter = chapter,
        .labels = {{.head = "N.º", .fields = {"grup_cod"}},
                   {.head = "Grupo de la CIE-10", .fields = {"grup_des"}, .wrapAt = 30},
                   {.head = "Desde", .fields = {"INICIO"}},
                   {.head = "Hasta", .fields = {"FIN"}}},
    };
}

// The key is the first three characters of the trimmed cause, so "I219" falls in "I21". No lookup
// is made here, so a category that the table lacks shows only when the row is sought.
RowList categoryRows() {
    return {
        .table = &site::categoria,
        .columns = {textColumn("COD", 3), textColumn("DESC", 254)},
        .key = "COD",
        .keyOf = [](Code cause, Code) { return table::trim(cause).substr(0, 3); },
        .labels = {{.head = "Código", .fields = {"COD"}},
                   {.head = "Categoría de la CIE-10", .fields = {"DESC"}, .wrapAt = 36}},
    };
}

// The cause is not trimmed, so the "O" must be its very first character: "O721" gives "O72" and
// "I219" gives no key.
RowList maternalCategoryRows() {
    return {
        .table = &site::grupomat,
        .columns = {textColumn("CODGRUPO", 2), textColumn("Cadena", 7), textColumn("desgrupo", 120),
                    textColumn("COD", 3), textColumn("desC", 240)},
        .key = "COD",
        .keyOf = [](Code cause, Code) { return cause.starts_with('O') ? cause.substr(0, 3) : Code(); },
        .labels = {{.head = "Código", .fields = {"COD"}}, {.head = "Diagnóstico", .fields = {"desC"}, .wrapAt = 70}},
        .sectionBy = {"Cadena", "desgrupo"},
    };
}

} // namespace quorvane::reports
