#pragma once

#include "forms/box.h"
#include "forms/panels.h"
#include "reports/crosstabs/crosstab.h"

namespace quorvane::reports {

/// Asks where a cross-tab's spreadsheet is to go, and writes it. It is hidden until it is opened.
class ExportPanel : public forms::Panel {
public:
    struct Options {
        const site::Site* site = nullptr;
        /// The result to export, as it is at that moment.
        std::function<const Crosstab&()> result;
        /// Takes the cursor when the panel goes away.
        forms::Control* opener = nullptr;
    };

    ExportPanel(forms::Screen& owner, const Options& options);

    void open();
    void clearName() { name_.setText({}); }

private:
    void pickDirectory();
    void write();
    void dismiss();

    forms::Screen& owner_;
    Options options_;
    forms::Box& name_;
    /// The folder last picked with "...", where the next pick starts.
    QString directorio;
};

} // namespace quorvane::reports
