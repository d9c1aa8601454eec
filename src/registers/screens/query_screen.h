#pragma once

#include "registers/screens/browser_screen.h"

namespace quorvane::registers {

/// Shows any record, in whatever state. It locks nothing and writes nothing.
class QueryScreen final : public BrowserScreen {
public:
    QueryScreen(forms::Desk& desk, site::Site& site, const Browsing& browsing);

private:
    [[nodiscard]] forms::Item total();
    void viewBirth();
    void viewDeath();
    void view(const table::RowView& row);
    void cancel() override { showList(); }

    std::function<QString(const table::RowView&)> describeState_;
    forms::Display& state_;
};

} // namespace quorvane::registers
