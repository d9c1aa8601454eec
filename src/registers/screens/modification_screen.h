#pragma once

#include "registers/screens/browser_screen.h"

namespace quorvane::registers {

/// Corrects a stored record in place. Its row stays locked for as long as its certificate is in view.
class ModificationScreen final : public BrowserScreen {
public:
    ModificationScreen(forms::Desk& desk, site::Site& site, const Browsing& browsing);

private:
    void openRecord();
    void save() override;
    void cancel() override;
    [[nodiscard]] bool approved();

    std::optional<table::RowLock> lock_;
};

} // namespace quorvane::registers
