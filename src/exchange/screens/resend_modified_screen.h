#pragma once

#include "exchange/screens/due_records_screen.h"

namespace quorvane::exchange {

/// `frmenviomodifzip2` and `frmenviomodifzip2def`: the resend of modified records.
class ResendModifiedScreen final : public DueRecordsScreen {
public:
    ResendModifiedScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    static Kind kindOf(const site::Site& site, const site::Register& which);
    void generate() override;
};

} // namespace quorvane::exchange
