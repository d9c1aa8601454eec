/*
 * Leads from a death's basic cause through four tables to its chapter, and remembers the outcome
 * by cause, so the lookups run only for a cause not met before.
 */
#include "reports/crosstabs/cause_links.h"

namespace quorvane::reports {

namespace cie10 = site::cie10;

CauseLinks::CauseLinks(const site::Site& site)
    : entries_(site.open(cie10::catcie10)), categories_(site.open(cie10::categori)), groups_(site.open(cie10::grupo)),
      chapters_(site.open(cie10::capitulo)) {}

const CauseLink& CauseLinks::of(const table::RowView& death) {
    const std::string cause(death.text(site::defunciones.cd63caubas));
    const auto found = known_.find(cause);
    // References into an unordered_map survive later insertions, so a result stays valid while
    // more causes are added.
    return found != known_.end() ? found->second : known_.emplace(cause, follow(cause)).first->second;
}

CauseLink CauseLinks::follow(std::string_view cause) const {
    // A blank key or a failed search gives a blank row, whose fields then make the next key blank
    // too. The chapter is read from the group, so a missing group also leaves the chapter blank.
    const auto step = [](const table::Table& table, const table::Tag& tag, std::string_view key) {
        const auto found = table::trim(key).empty() ? std::nullopt : table.find(tag, key);
        return found ? *found : table.blankRow();
    };
    const table::Row entry = step(entries_, cie10::catcie10.byCode, cause);
    const table::Row category = step(categories_, cie10::categori.byCode, entry.raw(cie10::catcie10.cod_cat));
    const table::Row group =
        step(groups_, cie10::grupo.byCode, (cie10::categori.cod_cap + cie10::categori.cod_gru).of(category));
    return {entry, category, group, step(chapters_, cie10::capitulo.byCode, group.raw(cie10::grupo.cod_cap))};
}

} // namespace quorvane::reports
