#pragma once

#include "forms/box.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::registers {

/// How a box and its column differ. Where they do not, the box holds just what the column does.
struct StoredForm {
    std::function<QString(const QString& stored)> shown;
    std::function<QString(const QString& typed)> stored;
};

/// The boxes of a certificate. The one line that makes a box ties it to its column, and from then on it is emptied,
/// enabled, loaded and stored with all the others.
class RecordBoxes {
public:
    RecordBoxes(forms::Screen& screen, site::Site& site) : screen_(screen), site_(site) {}

    /// Free text, no longer than its column.
    forms::Box& text(const QString& name, const table::Column& column, forms::Box::Options options = {},
                     StoredForm form = {});

    /// As many digits as its column holds, unless the options have a mask. A column of numbers stores 0 for none.
    forms::Box& digits(const QString& name, const table::Column& column, forms::Box::Options options = {},
                       StoredForm form = {});

    /// A box that shares a column with others: whoever makes it loads and stores it.
    forms::Box& part(const QString& name, const forms::Box::Options& options);

    /// What the program writes beside a box. It is emptied with the boxes, and not stored.
    forms::Display& display(const QString& name, const forms::Display::Options& options = {});

    /// The box is not enabled with the others: only another answer can open it.
    void keepClosed(forms::Box& box);

    // For what no single line can say. Each runs after the boxes have had their turn.
    void onClear(forms::Action action) { clearing_.push_back(std::move(action)); }
    void onLoad(std::function<void(const table::RowView&)> action) { loading_.push_back(std::move(action)); }
    void onStore(std::function<void(table::Row&)> action) { storing_.push_back(std::move(action)); }

    void clear();
    void setEditable(bool editable);

    /// Fills the boxes in the order in which they were made, as if typed, so that descriptions follow. Whatever their
    /// handlers do to one another, each ends up holding what its column does.
    void load(const table::RowView& row);

    void store(table::Row& row) const;

    [[nodiscard]] forms::Screen& screen() const { return screen_; }
    [[nodiscard]] site::Site& site() const { return site_; }

private:
    struct Binding {
        forms::Box* box;
        table::Column column;
        StoredForm form;

        [[nodiscard]] QString shown(const table::RowView& row) const;
    };

    forms::Screen& screen_;
    site::Site& site_;
    std::vector<QLineEdit*> emptied_;
    std::vector<forms::Box*> boxes_;
    std::vector<forms::Box*> opened_;
    std::vector<Binding> bindings_;
    std::vector<forms::Action> clearing_;
    std::vector<std::function<void(const table::RowView&)>> loading_;
    std::vector<std::function<void(table::Row&)>> storing_;
};

/// Shows a hint while the cursor is on the control.
void showWhileOn(forms::Control& control, QWidget& hint);

} // namespace quorvane::registers
