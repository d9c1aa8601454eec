/*
 * Lists a register's records and annuls the one the clerk has selected. search() moves the grid to
 * a number asked for in a search window, and annul() works on the grid's current row. One
 * Annulment value runs through annul(): first the verdict on the row, then, once the clerk has
 * agreed, the result of the attempt. That last value picks the closing message.
 */
#include "registers/screens/annulment_screen.h"

#include "catalogs/screens/searches.h"
#include "forms/button.h"
#include "forms/desk.h"
#include "forms/panels.h"

#include <QScopeGuard>

namespace quorvane::registers {
namespace {

using namespace forms;

constexpr char annulmentTitle[] = "Eliminacion de Registro";

} // namespace

AnnulmentScreen::AnnulmentScreen(Desk& desk, site::Site& site, const Annulling& annulling)
    : Screen(
          desk,
          {.name = annulling.name, .title = annulling.title, .escapeCloses = true, .fillsDesk = annulling.fillsDesk}),
      site_(site), which_(annulling.listing.which), grid_(add<RecordGrid>("Grid1", {site, annulling.listing})),
      wait_(add<Notice>("Ventanaerror1", {.icon = Icon::Information})) {
    setContent(column({
        heading(annulling.listing.heading, "lbltitulo"),
        grow(grid_),
        buttonBar(*this, {grid_.navigation(), stretch(),
                          add<Button>("cmdbuscar", {"&Buscar", "Buscar por Numero de Registro", [this] { search(); }}),
                          add<Button>("cmdEliminar", {"&Eliminar", "Eliminar Registro", [this] { annul(); }}),
                          add<Button>("Command3", {"&Salir", "Regresar al Menu principal", [this] { close(); }})}),
    }));
}

void AnnulmentScreen::search() {
    if (grid_.storedAtOpening() == 0)
        return tell("Eliminar registro", "No hay registros para buscar", Icon::None);
    const auto number = catalogs::findRecordNumber(desk(), site_, which_);
    // A search given up without a number and a number that is not found end alike, with the list
    // back in key order. The test for a number comes first because *number may be read only when
    // there is one.
    if (!number || !grid_.search({.by = SearchBy::Number, .number = *number}))
        grid_.orderByKey();
    grid_.resume();
}

void AnnulmentScreen::annul() {
    if (grid_.storedAtOpening() == 0)
        return tell("Eliminar registro", "No hay registros para eliminar", Icon::None);
    const auto row = grid_.current();
    if (!row)
        return grid_.resume();

    // Taken before the annulment, so that the question and the closing messages name the same
    // record whatever happens to the row in between.
    const QString number = text::of(*row, which_.codregistr);
    // A row that may not be annulled is refused here, before any question. For an allowed row, the
    // result of attempt() replaces this verdict, since the record can still turn out to be held by
    // another user.
    Annulment outcome = annulmentOf(site_, which_, *row);
    if (outcome == Annulment::Allowed) {
        if (!confirm(annulmentTitle, "Seguro de Eliminar el Registro Nº" + number, Icon::Warning, Answer::No))
            return;
        outcome = attempt(row->record());
    }
    grid_.resume();
    if (outcome == Annulment::Allowed)
        tellDone(annulmentTitle, "Registro " + number + " Eliminado");
    else
        explain(outcome, number);
}

Annulment AnnulmentScreen::attempt(table::RecordNumber record) {
    wait_.say({}, "Espere un Momento.........");
    // The guard runs after annulRecord() has returned, and also if it throws, so the notice stays
    // up during the work and never outlasts it.
    const auto hideWait = qScopeGuard([this] { wait_.hide(); });
    desk().breathe();
    return annulRecord(site_, which_, record);
}

void AnnulmentScreen::explain(Annulment refusal, const QString& number) const {
    if (refusal == Annulment::HeldElsewhere) {
        tell(annulmentTitle, "El Registro " + number + " No se pudo Eliminar\nEsta siendo utilizado por otro usuario",
             Icon::Warning);
    } else {
        // annul() comes here with anything but Allowed. Whatever is neither HeldElsewhere nor
        // AlreadySent is reported as already annulled, so a new Annulment value needs a branch of
        // its own.
        const bool sent = refusal == Annulment::AlreadySent;
        tell("Eliminar Registro", sent ? "No se puede eliminar Registros Enviados" : "Registro ya esta Anulado",
             Icon::None);
    }
}

} // namespace quorvane::registers
