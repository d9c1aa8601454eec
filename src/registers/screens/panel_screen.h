#pragma once

#include "forms/button.h"
#include "forms/panels.h"
#include "forms/screen.h"
#include "registers/screens/record_panel.h"
#include "site/site.h"

namespace quorvane::registers {

/// Which screen of which register this is, and the certificate that it carries.
struct Carrier {
    const site::Register& which;
    QString name;
    QString title;
    PanelMaker panel;
};

/// A screen that carries a certificate: entry, modification or query.
class PanelScreen : public forms::Screen {
protected:
    PanelScreen(forms::Desk& desk, site::Site& site, const Carrier& carrier, Use use);

    /// Makes the panel in `sheet_`, unless it is there. It is most of the cost of opening a screen, so a list leaves
    /// it until a record is asked for.
    void needPanel();

    /// Confirms, checks and writes the record being edited.
    virtual void save() {}

    /// The button "Cancelar" or "Regresar".
    virtual void cancel() = 0;

    /// The button "Grabar".
    void requestSave();

    void setEditing(bool editing);
    [[nodiscard]] bool editing() const { return editing_; }

    site::Site& site_;
    const site::Register& which_;
    forms::Button& cancel_;
    forms::Panel& sheet_;
    std::unique_ptr<RecordPanel> panel_;

private:
    void saveOnLeaving();

    PanelMaker makePanel_;
    Use use_;
    bool editing_ = false;
    bool gestureSaved_ = false;
};

} // namespace quorvane::registers
