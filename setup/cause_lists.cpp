/*
 * Fills the tables of causes of death by running each code through the ICD-10 maps, which give its
 * chapter, group and place in the 6/67 list. Entries and categories come from the installed
 * catalog, while chapters and the two 6/67 lists come straight from the maps. Groups need both:
 * the mapped ones, and one more for each chapter where the categories just filled show a
 * remainder. That makes the order in causeLists part of the result.
 */
#include "setup/cause_lists.h"

#include "reports/icd10/chapters.h"
#include "reports/icd10/groups.h"
#include "reports/icd10/list_667.h"

#include <set>

namespace quorvane::setup {
namespace {

using namespace site::cie10;
using table::fromUtf8;
using table::Row;

/// A death reaches its chapter only through a group. So the categories that the map of groups leaves out, all of
/// chapter XXI among them, make one more group in their chapter.
constexpr std::string_view remainingGroup = "999";

// An empty key means that no chapter covers the code.
std::string_view chapterKey(std::string_view code) {
    const reports::Chapter* chapter = reports::chapterOf(code);
    return chapter ? chapter->key : "";
}

// Gives one of three answers: the key of the mapped group, 999 for a code that has a chapter but
// no group, or an empty key for a code outside the chapters.
std::string_view groupKey(std::string_view code) {
    if (const reports::Group* group = reports::groupOf(code))
        return group->key;
    return reports::chapterOf(code) ? remainingGroup : "";
}

void fillEntries(const site::Site& site, table::Batch& rows) {
    // Two tables share this name: site::catcie10 is the installed catalog, read here, and the
    // unqualified catcie10 is the one in site::cie10 that is being filled.
    site.open(site::catcie10).scan([&](const table::RowView& entry) {
        const std::string_view code = entry.trimmed(site::catcie10.cod);
        const reports::Subgroup667* subgroup = reports::subgroup667Of(code);
        // The first three characters of a code are its category, so "A009" goes under "A00". A
        // code outside the 6/67 list keeps its row, with both list keys empty.
        rows.append(Row(catcie10)
                        .set(catcie10.cod, code)
                        .set(catcie10.cod_cap, chapterKey(code))
                        .set(catcie10.cod_grupo, groupKey(code))
                        .set(catcie10.cod_cat, code.substr(0, 3))
                        .set(catcie10.ops667, subgroup ? subgroup->broadGroup().key : "")
                        .set(catcie10.subops667, subgroup ? subgroup->key : ""));
    });
}

// The description starts with the code, so category "A00" reads "A00 " and then its text.
void fillCategories(const site::Site& site, table::Batch& rows) {
    site.open(site::categoria).scan([&](const table::RowView& category) {
        const std::string code(category.text(site::categoria.cod));
        rows.append(Row(categori)
                        .set(categori.cod_cat, code)
                        .set(categori.desc_cat, code + " " + std::string(category.text(site::categoria.desc)))
                        .set(categori.cod_cap, chapterKey(code))
                        .set(categori.cod_gru, groupKey(code)));
    });
}

// The titles in the maps are UTF-8 and are converted on the way in; descriptions copied from an
// installed table are not converted again.
void fillGroups(const site::Site& site, table::Batch& rows) {
    const auto append = [&](std::string_view chapter, std::string_view key, std::string_view title) {
        rows.append(
            Row(grupo).set(grupo.cod_cap, chapter).set(grupo.cod_gru, key).set(grupo.desc_gru, fromUtf8(title)));
    };
    // A group takes the chapter of its first code, so its range must not run over into another
    // chapter.
    for (const reports::Group& group : reports::groups())
        append(chapterKey(group.codes.first), group.key, group.title);

    std::set<std::string, std::less<>> withRemainder;
    // Reads the keys that fillCategories wrote, so categori must be filled by now. A chapter whose
    // categories all have a group gets no 999 row. As several chapters may have one, 999 names a
    // group only together with its chapter.
    site.open(categori).scan([&](const table::RowView& category) {
        if (category.text(categori.cod_gru) == remainingGroup)
            withRemainder.emplace(category.text(categori.cod_cap));
    });
    for (const reports::Chapter& chapter : reports::chapters()) {
        if (withRemainder.contains(chapter.key))
            append(chapter.key, remainingGroup, "Categorías sin grupo del capítulo " + std::string(chapter.numeral));
    }
}

void fillChapters(const site::Site&, table::Batch& rows) {
    for (const reports::Chapter& chapter : reports::chapters())
        rows.append(Row(capitulo).set(capitulo.cod_cap, chapter.key).set(capitulo.desc_cap, fromUtf8(chapter.title)));
}

// Serves both 6/67 tables, as their members alike have a key and a title.
void fillList(const List667& list, const auto& members, table::Batch& rows) {
    for (const auto& member : members)
        rows.append(Row(list).set(list.code, member.key).set(list.descripcio, fromUtf8(member.title)));
}

} // namespace

// grupo must stay after categori, which fillGroups reads. The lambdas capture nothing because
// DerivedTable::fill is a plain function pointer.
std::vector<DerivedTable> causeLists() {
    return {
        {catcie10, fillEntries},
        {categori, fillCategories},
        {grupo, fillGroups},
        {capitulo, fillChapters},
        {lista_66_7,
         [](const site::Site&, table::Batch& rows) { fillList(lista_66_7, reports::broadGroups667(), rows); }},
        {sub667, [](const site::Site&, table::Batch& rows) { fillList(sub667, reports::subgroups667(), rows); }},
    };
}

} // namespace quorvane::setup
