/*
 * Gives the six columns that open a district row and the cells that go under them; both keep one
 * order, so they must be changed together.
 */
#include "reports/tabulations/district_rows.h"

namespace quorvane::reports {

std::vector<output::Column> districtColumns() {
    return {{.name = "dpto", .width = 2},     {.name = "nomdpto", .width = 25}, {.name = "prov", .width = 2},
            {.name = "nomprov", .width = 25}, {.name = "dist", .width = 2},     {.name = "nomdist", .width = 25}};
}

output::Row districtCells(const catalogs::Places& places, const QString& dpto, const QString& prov, const QString& dist,
                          Naming naming) {
    const bool eachLevel = naming == Naming::EachLevel;
    // The search goes upwards from the district, because under `FromDistrict` each name is sought
    // only if the one below was found.
    const auto nomdist = places.district(dpto, prov, dist);
    const auto nomprov = nomdist || eachLevel ? places.province(dpto, prov) : std::nullopt;
    const auto nomdpto = nomprov || eachLevel ? places.department(dpto) : std::nullopt;
    return {dpto, nomdpto.value_or(""), prov, nomprov.value_or(""), dist, nomdist.value_or("")};
}

} // namespace quorvane::reports
