/*
 * Reads the ranges that answers are checked against: one set from the single row of `rango`, the
 * DISA range from the two ends of an index.
 */
#include "catalogs/limits.h"

#include "site/site.h"

namespace quorvane::catalogs {

Limits readLimits(const site::Site& site) {
    using site::rango;
    const table::Row row = site.onlyRow(rango);
    const auto bounds = [&](const table::Column& minimum, const table::Column& maximum) {
        return Bounds{static_cast<int>(row.integer(minimum)), static_cast<int>(row.integer(maximum))};
    };
    return {.motherAge = bounds(rango.ranmineda, rango.ranmaxeda),
            .weight = bounds(rango.ranminpeso, rango.ranmaxpeso),
            .weeks = bounds(rango.ranminemb, rango.ranmaxemb),
            .childrenAlive = bounds(rango.ranminhij, rango.ranmaxhij),
            .childrenDead = bounds(rango.ranminfal, rango.ranmaxfal),
            .abortions = bounds(rango.ranminabo, rango.ranmaxabo),
            .pregnancies = bounds(rango.ranmintem, rango.ranmaxtem)};
}

Bounds disaBounds(const site::Site& site) {
    table::Cursor disas = site.open(site::kutadisa).cursor(site::kutadisa.byCode);
    // Reads whichever row the cursor is on at the moment of the call, so the smallest code must be
    // kept before the cursor goes to the last row. A text that is no number gives 0.
    const auto code = [&] { return text::trimmed(*disas, site::kutadisa.discdisa).toInt(); };
    disas.first();
    const int smallest = code();
    disas.last();
    return {smallest, code()};
}

} // namespace quorvane::catalogs
