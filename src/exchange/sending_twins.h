#pragma once

#include "exchange/selection.h"
#include "exchange/twin_rows.h"

namespace quorvane::exchange {

/// The records of a send that stand on more than one live row (neither deleted nor annulled) of the register.
struct FoundTwins {
    std::vector<TwinRows> named; ///< the first ones, in the order of their first rows
    std::size_t more = 0;        ///< those beyond

    bool any() const { return !named.empty(); }
};

/// Looks at the whole register for the keys of the records chosen, whose keys `selection` holds. A chosen row that is
/// annulled and shares its key with another row is taken out of the selection: the other one is the record that
/// number stands for above. What is left is a twin when its key is on two live rows, both chosen or not.
FoundTwins takeOutAnnulledTwins(const table::Table& records, const site::Register& which, Selection& selection);

} // namespace quorvane::exchange
