#pragma once

#include "reports/hierarchy.h"

namespace quorvane::reports {

/// The chapters, groups and categories of the folder `cie10`.
Hierarchy causeHierarchy(const site::Site& site);

} // namespace quorvane::reports
