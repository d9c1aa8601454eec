/*
 * Declares the form for first sends, which keeps a choice of its own to tell whether the period
 * holds any unsent record.
 */
#pragma once

#include "exchange/screens/due_records_screen.h"

namespace quorvane::exchange {

/// `frmenviozip` and `frmenviozipdef`: the first send.
class SendScreen final : public DueRecordsScreen {
public:
    SendScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    static Kind kindOf(const site::Site& site, const site::Register& which);
    void generate() override;

    Choice inPeriod_;
};

} // namespace quorvane::exchange
