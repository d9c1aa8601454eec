#pragma once

#include "reports/crosstabs/generator.h"
#include "reports/crosstabs/query.h"
#include "reports/screens/place_lists.h"

namespace quorvane::reports {

/// One selector for each place that a record names, and the group `ambitoubigeo`, which makes one of them the active
/// one. The others stand disabled at "Nacional".
class PlaceSelectors : public forms::Panel {
public:
    struct Options {
        const site::Site* site = nullptr;
        std::vector<RecordPlace> places;
    };

    PlaceSelectors(forms::Screen& owner, const Options& options);

    /// Puts the active selector's choice into the query.
    void restrict(Query& query) const;

private:
    void activate();

    std::vector<RecordPlace> places_;
    forms::OptionGroup* active_ = nullptr;
    std::vector<PlaceLists*> selectors_;
};

} // namespace quorvane::reports
