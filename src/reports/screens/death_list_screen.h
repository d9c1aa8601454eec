#pragma once

#include "forms/screen.h"
#include "reports/screens/period_boxes.h"
#include "reports/tabulations/listings.h"
#include "reports/tabulations/request.h"

namespace quorvane::reports {

/// `frmpedirfechas` and `frmpedirfechas2`: a period, and a list of its deaths to preview or to export. No menu has
/// them.
class DeathListScreen final : public forms::Screen {
public:
    DeathListScreen(forms::Desk& desk, site::Site& site, const QString& name, std::vector<Listing> listings);

private:
    void run(Delivery delivery);

    site::Site& site_;
    std::vector<Listing> listings_;
    PeriodBoxes& period_;
    forms::OptionGroup& options_;
};

} // namespace quorvane::reports
