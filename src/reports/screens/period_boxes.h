#pragma once

#include "forms/box.h"
#include "forms/panels.h"
#include "reports/period.h"

namespace quorvane::reports {

/// The panel with the dates "Inicial" and "Final". Either may be left empty; neither can be left holding a day that
/// the calendar lacks.
class PeriodBoxes : public forms::Panel {
public:
    struct Options {
        QString caption;
        Period period;
    };

    PeriodBoxes(forms::Screen& owner, const Options& options);

    [[nodiscard]] Period period() const { return {first_.date(), last_.date()}; }
    [[nodiscard]] forms::DateBox& firstBox() const { return first_; }

private:
    forms::DateBox& first_;
    forms::DateBox& last_;
};

} // namespace quorvane::reports
