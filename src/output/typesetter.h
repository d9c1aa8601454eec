#pragma once

#include "output/page.h"
#include "output/report.h"

namespace quorvane::output {

/// Sets a report on numbered pages, at least one. Every page carries the heading and the column heads; the pages that
/// continue a wide table follow at once, with the same rows.
std::vector<Page> typeset(const Report& report);

} // namespace quorvane::output
