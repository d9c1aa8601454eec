/*
 * Fills five tables: three from the ICD-10 maps alone, and two that read tables already stored in
 * the site. Each fill function only appends to the batch it is handed and leaves the commit to its
 * caller. The steps form a chain at the end, because the maternal rows are made from the
 * categories, and those from the catalog, so each must be committed before the next one is filled.
 */
#include "setup/row_lists.h"

#include "reports/icd10/chapters.h"
#include "reports/icd10/groups.h"
#include "reports/icd10/list_667.h"

#include <utility>

namespace quorvane::setup {
namespace {

using site::capitulo, site::catcie10, site::categoria, site::gcaudef667, site::grupo, site::grupomat;
using table::fromUtf8;
using table::Row;

// The broad group's key and title are repeated on the row of each of its subgroups.
void fillList667(const site::Site&, table::Batch& rows) {
    for (const reports::Subgroup667& subgroup : reports::subgroups667())
        rows.append(Row(gcaudef667)
                        .set(gcaudef667.grupo, subgroup.broadGroup().key)
                        .set(gcaudef667.desgrupo, fromUtf8(subgroup.broadGroup().title))
                        .set(gcaudef667.sgrupo, subgroup.key)
                        .set(gcaudef667.dessgrupo, fromUtf8(subgroup.title))
                        .set(gcaudef667.intervalo, subgroup.intervals));
}

void fillChapters(const site::Site&, table::Batch& rows) {
    for (const reports::Chapter& chapter : reports::chapters())
        rows.append(Row(capitulo)
                        .set(capitulo.capi_cod, chapter.key)
                        .set(capitulo.romano, chapter.numeral)
                        .set(capitulo.capi_des, fromUtf8(chapter.title))
                        .set(capitulo.inicio, chapter.codes.first)
                        .set(capitulo.fin, chapter.codes.last));
}

// The chapter is looked up from the group's first code, and the result is used at once, so a group
// has to begin inside a chapter.
void fillGroups(const site::Site&, table::Batch& rows) {
    for (const reports::Group& group : reports::groups())
        rows.append(Row(grupo)
                        .set(grupo.grup_cod, group.key)
                        .set(grupo.grup_des, fromUtf8(group.title))
                        .set(grupo.inicio, group.codes.first)
                        .set(grupo.fin, group.codes.last)
                        .set(grupo.capi_cod, reports::chapterOf(group.codes.first)->key));
}

/// In code order a category's own entry comes first; where a catalog has none, its first subdivision names it.
void fillCategories(const site::Site& site, table::Batch& rows) {
    // Holds the category of the entry before. It starts empty, so a blank code at the head of the
    // catalog makes no row.
    std::string last;
    for (const Row& entry : site.open(catcie10).cursor(catcie10.byCode)) {
        const std::string code(entry.trimmed(catcie10.cod).substr(0, 3));
        // The exchange stores the new code and hands back the old one in a single step. With A00,
        // A000, A001 and A01 only the first and the last add a row. This needs the byCode order:
        // unsorted, a category could come up twice.
        if (code != std::exchange(last, code))
            rows.append(Row(categoria).set(categoria.cod, code).set(categoria.desc, entry.trimmed(catcie10.desc)));
    }
}

/// The groups are numbered within the chapter. A category between two of them still needs its row.
void fillMaternalCategories(const site::Site& site, table::Batch& rows) {
    const reports::Group* firstOfChapter = reports::groupOf("O00");
    site.open(categoria).scan([&](const table::RowView& category) {
        const std::string_view code = category.text(categoria.cod);
        if (!code.starts_with('O'))
            return;
        Row row(grupomat);
        row.set(grupomat.cod, code).set(grupomat.desc, category.text(categoria.desc));
        // The number is the distance from the group that holds O00, plus one: that group gets 01
        // and the next 02. Both pointers must therefore come from the same array. Without a group,
        // the row gets 99 and its cadena is left unset.
        if (const reports::Group* group = reports::groupOf(code))
            row.set(grupomat.codgrupo, text::toStored(text::zeroPadded(group - firstOfChapter + 1, 2)))
                .set(grupomat.cadena, std::string(group->codes.first).append("-").append(group->codes.last))
                .set(grupomat.desgrupo, fromUtf8(group->title));
        else
            row.set(grupomat.codgrupo, "99").set(grupomat.desgrupo, fromUtf8("Categorías sin grupo"));
        rows.append(row);
    });
}

} // namespace

// Keep categoria ahead of grupomat, whose fill scans it.
std::vector<DerivedTable> rowLists() {
    return {
        {gcaudef667, fillList667},   {capitulo, fillChapters},           {grupo, fillGroups},
        {categoria, fillCategories}, {grupomat, fillMaternalCategories},
    };
}

} // namespace quorvane::setup
