#pragma once

#include "forms/choices.h"
#include "forms/screen.h"
#include "reports/monthly_births.h"
#include "reports/screens/run_buttons.h"

namespace quorvane::reports {

/// `frmrep667`: the births of one year by month, as a preview or a spreadsheet.
class MonthlyBirthsScreen final : public forms::Screen {
public:
    MonthlyBirthsScreen(forms::Desk& desk, site::Site& site);

private:
    void run(Delivery delivery) const;

    site::Site& site_;
    forms::OptionGroup& basis_;
    forms::Spinner& year_;
};

} // namespace quorvane::reports
