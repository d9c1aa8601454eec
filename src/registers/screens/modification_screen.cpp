/*
 * Opens a listed record for correction and writes it back. openRecord() takes a row lock and keeps
 * it in lock_; save() stores the panel through that lock, and cancel() lets it go. Both then
 * return to the list.
 */
#include "registers/screens/modification_screen.h"

#include "registers/keeping.h"

namespace quorvane::registers {

using namespace forms;

ModificationScreen::ModificationScreen(Desk& desk, site::Site& site, const Browsing& browsing)
    : BrowserScreen(desk, site, browsing, Use::Modification) {
    auto& save = add<Button>("Command1", {"&Grabar", "Graba Actualizaciones", [this] { requestSave(); }});
    layOut(browsing, {.open = {"&Modificar", "Modificar Registro", [this] { openRecord(); }}, .beforeCancel = save});
}

void ModificationScreen::openRecord() {
    const auto listed = grid_.current();
    // A row without a record number cannot be opened.
    if (!listed || listed->blank(which_.codregistr))
        return;
    auto lock = grid_.records().lock(listed->record());
    if (!lock) {
        return tell("Modificacion de Registro",
                    " El Registro " + text::of(*listed, which_.codregistr) + " esta siendo Modificado por otro usuario",
                    Icon::None);
    }
    // From here on the record comes from the lock and not from the list, so reordering the list
    // does not change which one is shown.
    grid_.orderByKey();
    showRecord(lock->row());
    lock_ = std::move(lock);
    setEditing(true);
    cursor().place(panel_->firstBox());
}

void ModificationScreen::save() {
    if (!approved())
        return;
    panel_->store(lock_->row());
    rewriteRecord(site_, which_, *lock_);

    // A birth stays locked until the clerk has read the message; a death is free at once.
    auto lock = std::exchange(lock_, std::nullopt);
    // Read while the lock is still held, because the row is reached through it and a death's lock
    // is released next.
    const QString number = text::of(lock->row(), which_.codregistr);
    if (which_ == site::deaths)
        lock.reset();
    showList();
    tellDone("Actualizacion de Datos", "Registro " + number + " Actualizado", Icon::None);
}

bool ModificationScreen::approved() {
    // For deaths the clerk confirms first and the checks follow. For births the checks come first,
    // so the question is asked only about a record that has passed them.
    if (which_ == site::deaths)
        return confirm("Actualizar Registro", "Seguro de Grabar", Icon::Warning) && panel_->passesSaveChecks();
    return panel_->passesSaveChecks() &&
           confirm("Actualizacion de Registro", "Seguro de Actualizar Datos", Icon::Warning, Answer::No);
}

void ModificationScreen::cancel() {
    // The row is written only in save(), so dropping the lock is enough to abandon the changes.
    lock_.reset();
    showList();
}

} // namespace quorvane::registers
