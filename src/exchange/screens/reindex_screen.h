/*
 * Declares a form that reindexes one register and shows the progress in a panel of its own; the
 * site and register are held by reference and must outlive it.
 */
#pragma once

#include "forms/box.h"
#include "forms/panels.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::exchange {

/// `frmreindex` and `frmreindexdef`.
class ReindexScreen final : public forms::Screen {
public:
    ReindexScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    void start();

    const site::Site& site_;
    const site::Register& which_;
    forms::Panel& progress_ = add<forms::Panel>("cntprogreso");
    forms::Display& table_ = add<forms::Display>("txtarchivo", {.width = 42});
};

} // namespace quorvane::exchange
