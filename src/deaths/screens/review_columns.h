#pragma once

#include "forms/row_grid.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::deaths {

using ReviewColumns = std::vector<forms::RowGrid::Field>;

/// What the master profile sees of each record: who died and where, and the causes.
[[nodiscard]] ReviewColumns masterColumns(const site::Site& site);

/// What the deaths administrator sees: no names, and the causes with the certifier's wording.
[[nodiscard]] ReviewColumns administratorColumns(const site::Site& site);

} // namespace quorvane::deaths
