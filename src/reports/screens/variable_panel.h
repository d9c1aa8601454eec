#pragma once

#include "forms/panels.h"
#include "reports/crosstabs/generator.h"

namespace quorvane::reports {

/// Picks the variable of one side of a cross-tab, and the year while that variable is the month.
class VariablePanel : public forms::Panel {
public:
    enum class Side { Rows, Columns };

    struct Options {
        /// Must outlive the panel.
        const Generator* generator = nullptr;
        Side side = Side::Rows;
        QDate today;
    };

    VariablePanel(forms::Screen& owner, const Options& options);

    [[nodiscard]] const Variable& variable() const { return *listed_.at(group_->chosen()); }
    [[nodiscard]] int year() const { return year_.value(); }

private:
    std::vector<const Variable*> listed_;
    forms::OptionGroup* group_ = nullptr;
    forms::Spinner& year_;
};

} // namespace quorvane::reports
