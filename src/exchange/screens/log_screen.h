#pragma once

#include "exchange/screens/log_list.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// A log to look through, under a total.
class LogScreen : public forms::Screen {
protected:
    struct Wording {
        QString name;
        QString title;
        QString heading;
        QString totalLabel;
        QString totalTip;
    };

    LogScreen(forms::Desk& desk, const site::Site& site, const Wording& wording, std::size_t total,
              const LogList::Options& list);

private:
    LogList list_;
};

/// `frmconsultaenvio2` and `frmconsultaenvio2def`.
class SendLogScreen final : public LogScreen {
public:
    SendLogScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);
};

/// `frmconsultaenvio21`. Only births have one.
class ReceptionLogScreen final : public LogScreen {
public:
    ReceptionLogScreen(forms::Desk& desk, const site::Site& site);
};

} // namespace quorvane::exchange
