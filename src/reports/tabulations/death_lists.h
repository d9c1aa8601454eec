#pragma once

#include "output/work_table.h"
#include "reports/period.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::reports {

/// Which deaths a list takes. Either rule looks at every cause on the certificate, not at the basic cause alone.
enum class Selection {
    /// Those with a notifiable disease. A death with several is counted once, under the first in the list's order.
    Notifiable,
    /// Those with a code of the pregnancy chapter, whatever the sex and age. They count under no disease.
    Maternal,
};

struct DeathLists {
    /// The notifiable diseases in row-key order, each with its count.
    output::WorkTable enfsujvig;
    /// The deaths taken, in stored order.
    output::WorkTable enfsvdet;
};

/// Lists the deaths of a period, of whatever place, in the run's own memory; then leaves both lists in their tables.
/// A missing table or a failed write throws `table::Error`.
[[nodiscard]] DeathLists listDeaths(const site::Site& site, Selection selection, const Period& period);

} // namespace quorvane::reports
