#pragma once

#include "forms/screen.h"
#include "reports/screens/period_boxes.h"
#include "reports/screens/place_lists.h"
#include "reports/tabulations/request.h"

namespace quorvane::reports {

/// The four tabulation screens and the three per-district screens: a period, a place and a tabulation to preview or
/// to export.
class TabulationScreen final : public forms::Screen {
public:
    TabulationScreen(forms::Desk& desk, site::Site& site, Variant variant);

private:
    void showPeriodOfOption();
    void run(Delivery delivery);

    site::Site& site_;
    Variant variant_;
    PeriodBoxes& period_;
    forms::Panel& yearPanel_;
    forms::Spinner& year_;
    PlaceLists& place_;
    forms::OptionGroup& options_;
};

} // namespace quorvane::reports
