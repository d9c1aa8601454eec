#pragma once

#include "deaths/review/faults.h"
#include "forms/box.h"
#include "forms/choices.h"
#include "forms/layout.h"

namespace quorvane::deaths {

/// The choice of what the review lists, with the counts of that choice. It begins at all the records.
class ReviewFilter {
public:
    explicit ReviewFilter(forms::Screen& screen);

    /// The panel of the options and the count panel, side by side.
    [[nodiscard]] forms::Item panels() const;
    [[nodiscard]] forms::Item total() const;

    /// Nothing for all the records.
    [[nodiscard]] std::optional<Fault> fault() const;

    void show(const ReviewCounts& counts);

    forms::OptionGroup& options;

private:
    QLabel& totalCaption_ = forms::label({}, "lblfiltro");
    QLabel& name_ = forms::label({}, "lblopcionfiltro");
    forms::Display& total_;
    forms::Display& flagged_;
    forms::Display& stored_;
    forms::Display& corrected_;
    forms::Display& pending_;
};

} // namespace quorvane::deaths
