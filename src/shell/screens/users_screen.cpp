/*
 * Lists the accounts by name and makes or edits one in the same window. setMode switches between
 * browsing, with details and navigation, and the entry panel; the two lower buttons change caption
 * and meaning with it. What is typed passes from entry_ through checkedAccount to save, which
 * creates or changes the account and goes back to browsing only if that succeeded.
 */
#include "shell/screens/users_screen.h"

namespace quorvane::shell {

using namespace forms;
using site::perfil, site::usuario;

UsersScreen::UsersScreen(Desk& desk, const site::Site& site)
    : Screen(desk, {.name = "usuariosdisa", .title = "ADMINISTRACION DE USUARIO DISA"}), site_(site),
      accounts_(site.open(usuario)), profiles_(site.open(perfil)),
      list_(add<RowGrid>(
          "Grid1", {.fields = {{"Codigo", usuario.codusuario},
                               {"Nombre", usuario.nombre, 22},
                               {"Perfil", [this](const auto& row) { return ofProfile(row, perfil.nombperfil); }, 18},
                               {"Documento", usuario.documento},
                               {"Activo", usuario.flgactivo}},
                    .lines = 9})),
      entry_(*this, site, [this] { newOrSave_.setEnabled(true); }) {
    description_.setWordWrap(true);
    description_.setAlignment(Qt::AlignTop);
    setContent(column({
        heading("ADMINISTRACION DE USUARIO"),
        grow(list_),
        details_.with(row({
            form({{"Usuario", name_}, {"Documento de Identidad", document_}, {"Perfil", profile_}}),
            gap(12),
            grow(description_),
        })),
        entry_.widget(),
        row({navigation_.with(row({
                 mover("&Primero", [this] { list_.first(); }),
                 mover("&Anterior", [this] { list_.previous(); }),
                 mover("S&iguiente", [this] { list_.nextOrPastLast(); }),
                 mover("&Ultimo", [this] { list_.last(); }),
             })),
             gap(16), stretch(), newOrSave_, editOrCancel_,
             add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
    keepRoom(navigation_);
    list_.onChanged([this] { showAccount(); });
    // The mode is read at the press, not here, so one handler serves both captions of a button.
    newOrSave_.onPressed([this] { mode_ == Mode::Browsing ? beginNew() : save(); });
    editOrCancel_.onPressed([this] { mode_ == Mode::Browsing ? beginEditing() : setMode(Mode::Browsing); });
    list_.list(accounts_, accounts_.cursor(usuario.byName));
    setMode(Mode::Browsing);
}

// The button's name is made from its caption: "S&iguiente" gives "cmdsiguiente".
Item UsersScreen::mover(const QString& caption, Action move) {
    const auto action = [this, move = std::move(move)] {
        move();
        showAccount();
        cursor().moveTo(list_);
    };
    return add<Button>("cmd" + caption.toLower().remove('&'), {.caption = caption, .action = action});
}

// An account whose profile code is not in `perfil` gets an empty text, not an error.
QString UsersScreen::ofProfile(const table::RowView& account, const table::Column& column) const {
    const auto profile = profiles_.find(perfil.byCode, account.text(usuario.codperfil));
    return profile ? text::of(*profile, column) : QString();
}

void UsersScreen::showAccount() {
    // With no current row, as in an empty list, a blank row clears the boxes instead of leaving
    // the last account in them.
    const table::Row account = list_.current().value_or(accounts_.blankRow());
    name_.setText(text::of(account, usuario.nombre));
    document_.setText(text::of(account, usuario.documento));
    profile_.setText(ofProfile(account, perfil.nombperfil));
    description_.setText(ofProfile(account, perfil.descperfil));
}

// The one place that changes mode_, so that the captions, the visible panels and the meaning of
// the buttons stay in step.
void UsersScreen::setMode(Mode mode) {
    mode_ = mode;
    const bool browsing = mode == Mode::Browsing;
    // An edit belongs to the row that was current when it began.
    list_.setEnabled(browsing);
    details_.setVisible(browsing);
    navigation_.setVisible(browsing);
    entry_.widget().setVisible(!browsing);
    newOrSave_.setText(browsing ? "&Nuevo" : "&Grabar");
    // A new account cannot be saved until entry_ calls back, which enables the button; an edit can
    // be saved from the start.
    newOrSave_.setEnabled(mode != Mode::Making);
    editOrCancel_.setText(browsing ? "&Editar" : "&Cancelar");
    // Saving and cancelling both come back through here, so the details are filled again from the
    // current row.
    if (browsing) {
        showAccount();
        cursor().place(list_);
    }
}

void UsersScreen::beginNew() {
    entry_.beginNew();
    setMode(Mode::Making);
}

void UsersScreen::beginEditing() {
    const auto account = list_.current();
    // With no row to edit, the screen stays in browsing mode.
    if (!account)
        return;
    entry_.beginEditing(*account);
    setMode(Mode::Editing);
    // The notice comes once the mode is set, and editing goes on after it.
    if (isFirstAccount(*account))
        tell("ADMINISTRACION DE USUARIOS", "La edicion de este usuario es restringida", Icon::None);
}

// Each refusal returns before setMode, so the entry panel stays open with what was typed and the
// clerk can try again.
void UsersScreen::save() {
    const auto account = entry_.checkedAccount();
    if (!account)
        return;
    const bool making = mode_ == Mode::Making;
    // The current record is still the one being edited, because setMode disabled the list when the
    // edit began.
    switch (making ? createAccount(site_, *account) : changeAccount(site_, list_.currentRecord(), *account)) {
    case Saved::NameTaken:
        tell("Nombre de usuario ya existe", "Nombre de usuario ya existe", Icon::None);
        return cursor().place(entry_.name());
    case Saved::NoCodeLeft:
        return tell("Administracion de Usuario", "Ya se asignaron los 99 códigos de usuario.", Icon::Warning);
    case Saved::HeldElsewhere:
        return tell("Administracion de Usuario", "Otra estación está modificando los usuarios.\nIntente de nuevo.",
                    Icon::Warning);
    case Saved::Yes:
        break;
    }
    // The account is looked up by name because createAccount's result does not carry the new
    // record's number. If it is not found, the list stays where it was.
    if (const auto saved = findAccount(accounts_, account->name))
        list_.goTo(saved->record());
    setMode(Mode::Browsing);
}

} // namespace quorvane::shell
