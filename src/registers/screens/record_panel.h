#pragma once

#include "forms/control.h"
#include "registers/use.h"
#include "table/row.h"

#include <memory>

namespace quorvane::forms {
class Pages;
}
namespace quorvane::site {
class Site;
}

namespace quorvane::registers {

/// What a screen gives the panel that it carries. The panel adds its controls to `screen`.
struct PanelHost {
    forms::Screen& screen;
    site::Site& site;
    Use use;
    /// For the "left" handler of a last box. It saves once for one gesture, and only while a record is being edited.
    forms::Action save;
    /// Moves the cursor to "Cancelar", through the check of the box that has it.
    forms::Action goToCancel;
};

/// The two pages of a certificate, as the entry, modification and query screens drive them.
class RecordPanel {
public:
    virtual ~RecordPanel() = default;

    [[nodiscard]] virtual forms::Pages& pages() = 0;

    /// Empties every box and hides every aid.
    virtual void clear() = 0;

    /// Empties the boxes, then gives them what a new certificate starts with.
    virtual void startNew() { clear(); }

    virtual void load(const table::RowView& row) = 0;

    /// Writes the certificate's answers, and no other column.
    virtual void store(table::Row& row) const = 0;

    /// The screens call it after startNew() and load(), and once when they open.
    virtual void setEditable(bool editable) = 0;

    /// Where the cursor goes when editing begins.
    [[nodiscard]] virtual forms::Control& firstBox() = 0;

    /// Where it goes when the clerk has answered No to "Seguro de Cancelar".
    [[nodiscard]] virtual forms::Control& resumeBox() { return firstBox(); }

    /// Tests the record as a whole. False once it has told the clerk what is wrong and put the cursor there.
    [[nodiscard]] virtual bool passesSaveChecks() = 0;
};

using PanelMaker = std::function<std::unique_ptr<RecordPanel>(const PanelHost&)>;

template <class Panel>
std::unique_ptr<RecordPanel> makePanel(const PanelHost& host) {
    return std::make_unique<Panel>(host);
}

} // namespace quorvane::registers
