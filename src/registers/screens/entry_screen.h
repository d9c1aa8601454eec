#pragma once

#include "forms/box.h"
#include "registers/keeping.h"
#include "registers/screens/panel_screen.h"

namespace quorvane::registers {

/// Takes one new certificate after another. It is idle, showing the record last saved, or it is editing one.
class EntryScreen final : public PanelScreen {
public:
    EntryScreen(forms::Desk& desk, site::Site& site, const Carrier& carrier);

private:
    [[nodiscard]] forms::Item keyDisplay();
    void showKey(const table::RowView& row);
    void showMode(bool editing);
    void rest();

    void startRecord();
    void save() override;
    void explain(Appending refusal);
    void cancel() override;
    bool stepBack(const forms::Key& key);

    /// Opened first, so that no certificate is keyed for a register that another workstation has taken for itself.
    table::Table records_;
    forms::Display& siteKey_;
    forms::Display& number_;
    forms::Display& batch_;
    forms::Button& new_;
    forms::Button& save_;
    forms::Button& exit_;
};

} // namespace quorvane::registers
