/*
 * Answers which members lie under a chosen parent by scanning the catalog one level below it and
 * comparing parent codes. `geography` and `healthOrganisation` differ only in their captions and
 * catalogs; both hand three open catalogs to `membersOf`, whose closure serves each later
 * question.
 */
#include "reports/hierarchy.h"

#include "site/site.h"

#include <algorithm>

namespace quorvane::reports {
namespace {

std::vector<Hierarchy::Member> membersIn(const LevelCatalog& catalog, const QStringList& parents) {
    std::vector<Hierarchy::Member> members;
    catalog.rows.scan([&](const table::RowView& row) {
        QStringList codes;
        for (const table::Column& column : catalog.codes)
            codes << text::of(row, column);
        // What remains after the member's own code is taken off is its parents' codes, so
        // `parents` must have the same order and number. On the top level both lists are empty and
        // every row matches.
        const QString own = codes.takeLast();
        if (codes == parents)
            members.push_back({own, text::of(row, catalog.name)});
    });
    return members;
}

} // namespace

std::function<std::vector<Hierarchy::Member>(const QStringList&)> membersOf(std::vector<LevelCatalog> catalogs,
                                                                            TopOrder order) {
    // The closure owns the catalogs, which keeps them usable after this function returns.
    return [catalogs = std::move(catalogs), order](const QStringList& parents) {
        // The number of parents picks the level: none reads the first catalog, two read the third,
        // and three make `at` throw.
        auto members = membersIn(catalogs.at(parents.size()), parents);
        // Stable, so rows with equal codes stay in stored order.
        if (parents.empty() && order == TopOrder::ByCode)
            std::ranges::stable_sort(members, {}, &Hierarchy::Member::code);
        return members;
    };
}

Hierarchy geography(const site::Site& site, TopOrder order) {
    using site::kutadist, site::kutadpto, site::kutaprov;
    return {
        .levels = {"Departamento", "provincia", "Distrito", "Nacional"},
        .labels = {"Seleccione Departamento", "Seleccione Provinvia", "Seleccione Distrito"},
        .membersUnder = membersOf(
            {{site.open(kutadpto), {kutadpto.dptcdpto}, kutadpto.dpttdscl},
             {site.open(kutaprov), {kutaprov.prvcdpto, kutaprov.prvcprov}, kutaprov.prvtdscl},
             {site.open(kutadist), {kutadist.dstcdpto, kutadist.dstcprov, kutadist.dstcdist}, kutadist.dsttdscl}},
            order),
    };
}

Hierarchy healthOrganisation(const site::Site& site, TopOrder order) {
    using site::kutadisa, site::kutamicr, site::kutarede;
    return {
        .levels = {"DISA", "RED", "MICRORED", "Todo"},
        .labels = {"Seleccione la  Disa", "Seleccione Red", "Seleccione MicroRed"},
        .membersUnder = membersOf(
            {{site.open(kutadisa), {kutadisa.discdisa}, kutadisa.distdscl},
             {site.open(kutarede), {kutarede.redcdisa, kutarede.redccodred}, kutarede.redtdscl},
             {site.open(kutamicr), {kutamicr.mrecdisa, kutamicr.mrecred, kutamicr.mrecmicro}, kutamicr.mretdscl}},
            order),
    };
}

} // namespace quorvane::reports
