/*
 * Keeps the lists through which a certificate's boxes are emptied, enabled, loaded and stored
 * together. text() and digits() both end in part(), which enters the box in those lists, and add a
 * binding to its column; part() alone leaves the column to the caller.
 */
#include "registers/screens/record_boxes.h"

namespace quorvane::registers {

forms::Box& RecordBoxes::text(const QString& name, const table::Column& column, forms::Box::Options options,
                              StoredForm form) {
    // The column's width replaces any length that the caller gave.
    options.length = static_cast<int>(column.width());
    forms::Box& box = part(name, options);
    bindings_.push_back({&box, column, std::move(form)});
    return box;
}

forms::Box& RecordBoxes::digits(const QString& name, const table::Column& column, forms::Box::Options options,
                                StoredForm form) {
    // A column of width 6 gets the mask "999999".
    if (options.mask.isEmpty())
        options.mask = QString(static_cast<qsizetype>(column.width()), '9');
    return text(name, column, std::move(options), std::move(form));
}

forms::Box& RecordBoxes::part(const QString& name, const forms::Box::Options& options) {
    auto& box = screen_.add<forms::Box>(name, options);
    emptied_.push_back(&box);
    boxes_.push_back(&box);
    opened_.push_back(&box);
    return box;
}

forms::Display& RecordBoxes::display(const QString& name, const forms::Display::Options& options) {
    auto& display = screen_.add<forms::Display>(name, options);
    emptied_.push_back(&display);
    return display;
}

void RecordBoxes::keepClosed(forms::Box& box) {
    // The box stays in boxes_, so setEditable(false) still closes it after another answer has
    // opened it.
    std::erase(opened_, &box);
    box.setEnabled(false);
}

void RecordBoxes::clear() {
    for (QLineEdit* box : emptied_)
        box->clear();
    for (const auto& action : clearing_)
        action();
}

void RecordBoxes::setEditable(bool editable) {
    for (forms::Box* box : editable ? opened_ : boxes_)
        box->setEnabled(editable);
}

void RecordBoxes::load(const table::RowView& row) {
    clear();
    // Typing runs the handlers, and one may empty or fill another box: a department typed empties
    // its province.
    for (const Binding& binding : bindings_)
        binding.box->type(binding.shown(row));
    // This second pass puts back whatever those handlers changed in a box filled earlier.
    for (const Binding& binding : bindings_)
        binding.box->setText(binding.shown(row));
    for (const auto& action : loading_)
        action(row);
}

void RecordBoxes::store(table::Row& row) const {
    for (const auto& [box, column, form] : bindings_) {
        // A column of numbers takes the box's number directly, so `form.stored` has no part in it.
        if (column.type() == table::Type::Number)
            row.set(column, box->number());
        else
            text::put(row, column, form.stored ? form.stored(box->text()) : box->text());
    }
    for (const auto& action : storing_)
        action(row);
}

QString RecordBoxes::Binding::shown(const table::RowView& row) const {
    const QString stored = text::of(row, column);
    return form.shown ? form.shown(stored) : stored;
}

void showWhileOn(forms::Control& control, QWidget& hint) {
    hint.hide();
    control.onEntered([&hint] { hint.show(); });
    control.onLeft([&hint] { hint.hide(); });
}

} // namespace quorvane::registers
