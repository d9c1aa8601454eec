#include "registers/screens/panel_screen.h"

#include "forms/desk.h"

#include <QScopeGuard>

namespace quorvane::registers {
namespace {

using namespace forms;

Button::Options cancelButton(Use use) {
    if (use == Use::Query)
        return {.caption = "&Regresar", .tip = "Regresar a la Pantalla Anterior"};
    return {.caption = "&Cancelar", .tip = "Cancela Modo Edicion"};
}

} // namespace

PanelScreen::PanelScreen(Desk& desk, site::Site& site, const Carrier& carrier, Use use)
    : Screen(desk, {.name = carrier.name, .title = carrier.title, .closeBox = use != Use::Entry}), site_(site),
      which_(carrier.which), cancel_(add<Button>(use == Use::Entry ? "cmdcancelar" : "cmdRegresa", cancelButton(use))),
      sheet_(add<Panel>({}, {.framed = false})), makePanel_(carrier.panel), use_(use) {
    cancel_.onPressed([this] { cancel(); });
    // A box that fails its check must not hold back the click that gives the record up.
    onPointerOver(cancel_, [this] { cursor().LFLAGVALIDACION1 = true; });
}

void PanelScreen::needPanel() {
    if (panel_)
        return;
    // A panel that fails half made leaves its handlers behind, and the screen cannot go on with them.
    auto giveUp = qScopeGuard([this] { close(); });
    panel_ = makePanel_({.screen = *this,
                         .site = site_,
                         .use = use_,
                         .save = [this] { saveOnLeaving(); },
                         .goToCancel = [this] { cursor().moveTo(cancel_); }});
    giveUp.dismiss();
    fill(sheet_, panel_->pages());
    setEditing(false);
}

void PanelScreen::requestSave() {
    if (editing_ && !gestureSaved_)
        save();
}

/// The key that left the last box may be the access key of "Grabar", and go on to press it.
void PanelScreen::saveOnLeaving() {
    requestSave();
    gestureSaved_ = true;
    desk().soon(*this, [this] { gestureSaved_ = false; });
}

void PanelScreen::setEditing(bool editing) {
    editing_ = editing;
    panel_->setEditable(editing);
}

} // namespace quorvane::registers
