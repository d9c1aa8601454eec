#pragma once

#include "catalogs/places.h"
#include "output/work_table.h"

namespace quorvane::reports {

/// How a row of `TEMPDIST` begins: `dpto`, `nomdpto`, `prov`, `nomprov`, `dist`, `nomdist`.
std::vector<output::Column> districtColumns();

enum class Naming {
    /// Each name is sought by its own code.
    EachLevel,
    /// The district leads to its province and that to its department: an unknown one leaves those above it unnamed.
    FromDistrict,
};

/// The cells of those columns. A name that is not found stays blank.
output::Row districtCells(const catalogs::Places& places, const QString& dpto, const QString& prov, const QString& dist,
                          Naming naming = Naming::EachLevel);

} // namespace quorvane::reports
