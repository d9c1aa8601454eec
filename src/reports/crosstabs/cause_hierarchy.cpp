/*
 * Builds the choice of chapter, group and category, with names cut to the length allowed at each
 * level. membersOf supplies the members below the chosen parents, and the wrapper shortens their
 * names.
 */
#include "reports/crosstabs/cause_hierarchy.h"

#include "site/site.h"

namespace quorvane::reports {

Hierarchy causeHierarchy(const site::Site& site) {
    using namespace site::cie10;
    const auto membersUnder =
        membersOf({{site.open(capitulo), {capitulo.cod_cap}, capitulo.desc_cap},
                   {site.open(grupo), {grupo.cod_cap, grupo.cod_gru}, grupo.desc_gru},
                   {site.open(categori), {categori.cod_cap, categori.cod_gru, categori.cod_cat}, categori.desc_cat}},
                  TopOrder::ByCode);
    return {.levels = {"CAPITULO", "GRUPO", "CATEGORIA", "Todo"},
            .labels = {"Seleccione Capitulo", "Seleccione Grupo", "Seleccione Categoria"},
            .membersUnder = [membersUnder](const QStringList& parents) {
                // The number of parents picks the length: none means chapters at 150 characters,
                // one means groups at 50, two mean categories at 75. With three, at() would throw.
                constexpr std::array charactersShown{150, 50, 75};
                std::vector<Hierarchy::Member> members = membersUnder(parents);
                for (Hierarchy::Member& member : members)
                    member.name = member.name.left(charactersShown.at(parents.size())).trimmed();
                return members;
            }};
}

} // namespace quorvane::reports
