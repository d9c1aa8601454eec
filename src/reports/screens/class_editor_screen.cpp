/*
 * Lets a user change the bounds of one class table: a grid lists the classes, and beside it stands
 * either a panel that shows the current class or one that edits it. The record being edited
 * decides which panel is visible, and setEdited changes that record and the controls together. One
 * button both starts an edit and saves it, depending on whether a record is being edited.
 */
#include "reports/screens/class_editor_screen.h"

namespace quorvane::reports {
namespace {

using namespace forms;

Item classForm(QWidget& order, QWidget& lower, QWidget& upper) {
    return form({{"Orden de registro", order}, {"Valor inicial del rango:", lower}, {"Valor final del rango:", upper}});
}

// The mask has one '9' for each character of the column, so a bound 3 wide gives "999".
Box::Options digitsOf(const table::Column& bound) {
    return {.mask = QString(static_cast<qsizetype>(bound.width()), '9'), .width = 6};
}

} // namespace

std::vector<ClassEditor> classEditors() {
    return {
        {"frmmantranged", "Mantenimiento para el rango de  edad de la madre", &site::rangoedades,
         site::rangoedades.byOrder, "edad inicial", "edad final"},
        {"frmmantrangpe", "Mantenimiento para el rango de  peso del nacido vivo", &site::rangopesos, std::nullopt,
         "Peso inicial", "Peso final"},
        {"frmmantrangsm", "Mantenimiento para el rango de  semanas del embarazo", &site::rangoembrzsem, std::nullopt,
         "inicial", "final"},
    };
}

ClassEditorScreen::ClassEditorScreen(Desk& desk, site::Site& site, const ClassEditor& editor)
    : Screen(desk, {.name = editor.screenName, .title = editor.title, .modal = false}), declared_(*editor.table),
      classes_(site.open(declared_)),
      grid_(add<RowGrid>("Grid1", {.fields = {{"orden", declared_.norden, 6},
                                              {editor.lowerHeading, declared_.lowerBound, 10},
                                              {editor.upperHeading, declared_.upperBound, 10}},
                                   .lines = 14})),
      lower_(add<Box>("txtinicial", digitsOf(declared_.lowerBound))),
      upper_(add<Box>("txtfinal", digitsOf(declared_.upperBound))) {
    setContent(column({
        heading(editor.title),
        grow(row({grow(grid_), column({shownPanel_.with(classForm(shownOrder_, shownLower_, shownUpper_)),
                                       editPanel_.with(classForm(order_, lower_, upper_))})})),
        buttons({editOrSave_, cancel_, add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
    keepRoom(cancel_);
    grid_.onChanged([this] { showCurrent(); });
    grid_.list(classes_, editor.order ? classes_.cursor(*editor.order) : classes_.cursor());
    setEdited(0);
}

void ClassEditorScreen::showCurrent() {
    // Without a current row, the boxes show the fields of a blank one.
    const table::Row row = grid_.current().value_or(classes_.blankRow());
    shownOrder_.setText(text::of(row, declared_.norden));
    shownLower_.setText(text::of(row, declared_.lowerBound));
    shownUpper_.setText(text::of(row, declared_.upperBound));
}

void ClassEditorScreen::edit() {
    if (grid_.currentRecord() == 0)
        return;
    // Comes before the copying: setEdited refills the shown boxes from the grid's current row, and
    // the edit boxes then take their values from those.
    setEdited(grid_.currentRecord());
    order_.setText(shownOrder_.text());
    lower_.setText(shownLower_.text());
    upper_.setText(shownUpper_.text());
    cursor().place(lower_);
}

void ClassEditorScreen::save() {
    const auto setBounds = [this](table::Row& row) {
        row.set(declared_.lowerBound, lower_.number()).set(declared_.upperBound, upper_.number());
    };
    // The update goes to the record remembered by edit(), not to the grid's current one. When it
    // fails, the exception leaves edited_ as it was, so the edit panel stays open with what was
    // typed.
    if (!classes_.update(edited_, setBounds))
        throw table::Error(table::Error::Kind::InUse, classes_.path());
    // Comes before setEdited(0), whose showCurrent reads the grid's current row and should find
    // the new bounds there.
    grid_.refresh();
    setEdited(0);
}

void ClassEditorScreen::setEdited(table::RecordNumber record) {
    edited_ = record;
    const bool editing = record != 0;
    shownPanel_.setVisible(!editing);
    editPanel_.setVisible(editing);
    cancel_.setVisible(editing);
    editOrSave_.setText(editing ? "Grabar" : "Editar");
    showCurrent();
    // Or the cursor would fall from the vanished "Cancelar" on to "Salir".
    if (cursor().isOn(cancel_))
        cursor().place(editOrSave_);
}

} // namespace quorvane::reports
