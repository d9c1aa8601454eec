#pragma once

#include "exchange/screens/log_list.h"
#include "exchange/screens/path_box.h"
#include "forms/panels.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// `frmreenviozip` and `frmreenviozipdef`: the resend of an earlier package, picked in the send log.
class ResendPackageScreen final : public forms::Screen {
public:
    ResendPackageScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    void generate();
    void resend(const table::Row& logRow, const QString& number);

    const site::Site& site_;
    const site::Register& which_;
    LogList log_;
    PathBox destination_;
    forms::Panel& result_ = add<forms::Panel>("cntresultado", {.caption = "Archivo Generado"});
    forms::Display& archive_ = add<forms::Display>("txtarchivo");
};

} // namespace quorvane::exchange
