/*
 * Takes new certificates through two states, idle and editing, which showMode() reflects in the
 * buttons. startRecord() begins an empty certificate; save() appends it to the register and
 * cancel() drops it, and both then go idle and call rest(). One panel, prepared in the
 * constructor, serves all the certificates. A refused save leaves the screen in editing with the
 * boxes as they were.
 */
#include "registers/screens/entry_screen.h"

#include "registers/form_number.h"

namespace quorvane::registers {
namespace {

using namespace forms;

constexpr char messageTitle[] = "Nuevo Registro";

const char* numberTip(const site::Register& which) {
    return which == site::births ? "Codigo de Registro de Nacimiento" : "Numero correlativo de Registro de Defunciones";
}

} // namespace

EntryScreen::EntryScreen(Desk& desk, site::Site& site, const Carrier& carrier)
    : PanelScreen(desk, site, carrier, Use::Entry), records_(site.open(which_.table)),
      siteKey_(add<Display>("Txtcoddisa", {.width = 9, .tip = "Codigo de Centro de Digitacion"})),
      number_(add<Display>("TxtNumReg", {.width = 9, .tip = numberTip(which_)})),
      batch_(add<Display>("TxtNumLote", {.width = 7, .tip = "Numero de Lote"})),
      new_(add<Button>("cmdNuevo", {"&Nuevo", "Nuevo Registro", [this] { startRecord(); }})),
      save_(add<Button>("CMDGRABAR", {"&Grabar", "Graba Registro", [this] { requestSave(); }})),
      exit_(add<Button>("Command2", {"&Salir", "Regresar al Menu Principal", [this] { close(); }})) {
    setContent(column({
        grow(sheet_),
        row({grow(validation()), gap(18), keyDisplay(), gap(18), new_, save_, cancel_, exit_}),
    }));
    needPanel();
    onKey([this](const Key& key) { return stepBack(key); });
    showMode(false);
}

/// Only births are numbered in batches, and only their clerks copy the site key onto the form.
Item EntryScreen::keyDisplay() {
    auto& display = add<Panel>("Cont2", {.framed = false});
    // For deaths the site key and batch displays exist but are not laid out. They stay empty, and
    // save() relies on the empty site key.
    if (which_ == site::births)
        return display.with(grow(row({"Nº Registro", siteKey_, number_, gap(), "Nº Lote:", batch_})));
    return display.with(grow(row({"Nº Registro", number_})));
}

void EntryScreen::showKey(const table::RowView& row) {
    number_.setText(text::of(row, which_.codregistr));
    if (which_ == site::births) {
        siteKey_.setText(site_.identity().glo_ccadclave());
        batch_.setText(text::of(row, site::nacidviv.numlote));
    }
}

void EntryScreen::showMode(bool editing) {
    setEditing(editing);
    new_.setVisible(!editing);
    exit_.setVisible(!editing);
    save_.setVisible(editing);
    cancel_.setVisible(editing);
}

// The cursor goes to new_, which is hidden during editing, so callers run showMode(false) first.
void EntryScreen::rest() {
    panel_->pages().bringToFront(0);
    cursor().place(new_);
}

void EntryScreen::startRecord() {
    panel_->startNew();
    showMode(true);
    // Clears the key of the record last saved, so that it does not stand beside the new
    // certificate; showKey() fills it in again after the save.
    for (Display* part : {&siteKey_, &number_, &batch_})
        part->clear();
    cursor().place(panel_->firstBox());
}

void EntryScreen::save() {
    // The question comes first, so the save checks run only after a yes.
    if (!confirm(messageTitle, "Seguro de Grabar", Icon::Warning) || !panel_->passesSaveChecks())
        return;

    table::Row row = records_.blankRow();
    panel_->store(row);
    // The row is local and built afresh at each attempt, so after a refusal the clerk can correct
    // the boxes and save again.
    if (const Appending outcome = appendRecord(site_, which_, row); outcome != Appending::Done)
        return explain(outcome);

    // The number and batch are read from the row only now that appendRecord() has succeeded.
    showKey(row);
    showMode(false);
    // With site key "0123" and number "000045", a birth is announced as "0123-000045"; a death has
    // no site key and gives "000045".
    const QString key = siteKey_.text().isEmpty() ? number_.text() : siteKey_.text() + '-' + number_.text();
    tellDone(messageTitle, "Registro " + key + " Grabado", Icon::None);
    rest();
}

void EntryScreen::explain(Appending refusal) {
    if (refusal == Appending::FormNumberTaken) {
        tell("Validacion de datos", formNumberTaken, Icon::None);
        cursor().place(panel_->firstBox());
        return;
    }
    // Any refusal other than the two named is worded as exhausted numbering, so a new Appending
    // value needs its own case.
    const QString reason = refusal == Appending::CounterHeld
                               ? "Otro usuario está usando el correlativo. Vuelva a grabar en un momento."
                               : "Se agotó la numeración de este punto de digitación.";
    // What was typed ahead for the next certificate would otherwise land in this one, which is still to be saved.
    tell(messageTitle, "El registro no se grabó.\n" + reason, Icon::Warning);
}

void EntryScreen::cancel() {
    hideValidation();
    // Refusing leaves the typed data alone and returns to the box that the panel names for
    // resuming.
    if (!confirm(messageTitle, "Seguro de Cancelar", Icon::Warning))
        return cursor().place(panel_->resumeBox());
    panel_->clear();
    showMode(false);
    rest();
}

/// Up and Esc let the clerk out of a box that would fail its check. A first Esc only puts a message away.
bool EntryScreen::stepBack(const Key& key) {
    if (!key.is(Qt::Key_Up) && !key.is(Qt::Key_Escape))
        return false;
    // Must be worked out before hideValidation(), after which no message would be found showing.
    const bool dismisses = key.is(Qt::Key_Escape) && !validation().isHidden();
    hideValidation();
    // While editing with a message up, the first Esc sets this to false and goes no further. A
    // second Esc finds no message, sets it to true and moves to the cancel button. Up sets it to
    // true at once and leaves the move to others by returning false.
    cursor().LFLAGVALIDACION1 = !dismisses;
    if (dismisses || key.is(Qt::Key_Up) || !editing())
        return false;
    cursor().moveTo(cancel_);
    return true;
}

} // namespace quorvane::registers
