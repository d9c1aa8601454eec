#pragma once

#include "forms/box.h"
#include "forms/layout.h"
#include "site/site.h"

namespace quorvane::shell {

/// Where a DISA is and how to reach it, as both configuration screens show it.
class DisaDetails {
public:
    explicit DisaDetails(forms::Screen& screen);

    /// Six columns, under a first line of the screen's own.
    [[nodiscard]] forms::Item layout(const std::vector<forms::Item>& firstLine = {}) const;

    /// Whatever the catalogs lack stays empty.
    void show(const site::Site& site, const QString& disa) const;

private:
    forms::Display& address_;
    forms::Display& telephone1_;
    forms::Display& telephone2_;
    forms::Display& fax_;
    forms::Display& mail_;
    forms::Display& department_;
    forms::Display& province_;
    forms::Display& district_;
};

} // namespace quorvane::shell
