/*
 * Serves both the making and the editing of an account with one set of boxes. beginNew and
 * beginEditing choose the starting values and which boxes are locked, and begin puts them on the
 * screen. From then on the handlers set in the constructor run the owner's action once the boxes
 * are filled and the passwords agree, and checkedAccount tests again, with messages, before it
 * hands out an Account. The handlers hold this, so the object must stay in place while its boxes
 * are in use.
 */
#include "shell/screens/account_panel.h"

#include "forms/screen.h"
#include "site/scrambler.h"

namespace quorvane::shell {

using namespace forms;
using site::perfil, site::usuario;

namespace {

Box& boxFor(Screen& screen, const QString& name, const table::Column& column, bool password = false) {
    return screen.add<Box>(
        name, {.length = static_cast<int>(column.width()), .width = 20, .upperCase = false, .password = password});
}

} // namespace

AccountPanel::AccountPanel(Screen& screen, const site::Site& site, Action completed)
    : screen_(screen), site_(site), panel_(screen.add<Panel>("cntingreso")),
      name_(boxFor(screen, "txtnombre", usuario.nombre)), document_(boxFor(screen, "txtdocumento", usuario.documento)),
      password_(boxFor(screen, "txtclave", usuario.passw, true)),
      repeated_(boxFor(screen, "txtrepite", usuario.passw, true)),
      profile_(screen.add<OptionGroup>("optperfil", {.captions = {"Administrador", "Usuario"}, .columns = 0})),
      description_(hint({}, "lbldescripcion")) {
    description_.setWordWrap(true);
    description_.setAlignment(Qt::AlignTop);
    panel_.with(row({
        form({
            {"Usuario", name_},
            {"Documento de Identidad", document_},
            {"Digite la palabra clave", password_},
            {"repita la palabra clave", repeated_},
        }),
        gap(12),
        grow(column({row({"Perfil", profile_}), grow(description_)})),
    }));

    // Silent test, run on each change of a password box and whenever one of the four boxes is
    // left. The owner's action can therefore run many times for one account and must bear
    // repetition.
    const auto test = [this, completed = std::move(completed)] {
        if (!name_.isBlank() && !document_.isBlank() && !password_.isBlank() && !passwordsDiffer())
            completed();
    };
    password_.onChanged(test);
    repeated_.onChanged(test);
    for (Box* box : {&name_, &document_, &password_, &repeated_}) {
        box->onLeft(test);
        // On the way to the empty second box the two always differ.
        box->onLeft([this, box] {
            // With "abc" in the first box and the second blank, leaving the first says nothing,
            // but leaving the second reports the mismatch.
            if (passwordsDiffer() && !(box == &password_ && repeated_.isBlank()))
                tellMismatch();
        });
    }
    profile_.onChanged([this] { describeProfile(); });
}

void AccountPanel::beginNew() {
    name_.setEnabled(true);
    profile_.setEnabled(true);
    begin({.profile = "2"}, name_);
}

void AccountPanel::beginEditing(const table::RowView& account) {
    name_.setEnabled(false);
    profile_.setEnabled(!hasFixedProfile(account));
    // The stored password is encrypted, so it is read raw and decrypted. begin puts it in both
    // boxes, and an account whose password is not touched passes the comparison.
    begin({.name = text::of(account, usuario.nombre),
           .document = text::of(account, usuario.documento),
           .password = site::Scrambler(site_).desencripta(account.raw(usuario.passw)),
           .profile = text::of(account, usuario.codperfil)},
          document_);
}

void AccountPanel::begin(const Account& account, Box& first) {
    name_.setText(account.name);
    document_.setText(account.document);
    password_.setText(account.password);
    repeated_.setText(account.password);
    // Profile "1" is option 0 and "2" is option 1; checkedAccount turns them back.
    profile_.choose(static_cast<int>(QStringList{"1", "2"}.indexOf(account.profile)));
    describeProfile();
    panel_.show();
    screen_.cursor().place(first);
}

/// The first two rows of `perfil` describe the two options.
void AccountPanel::describeProfile() {
    // The cursor starts before the first row: option 0 takes one step to row one, option 1 two
    // steps to row two.
    table::Cursor described = site_.open(perfil).cursor();
    for (int i = 0; i <= profile_.chosen(); ++i)
        described.next();
    description_.setText(text::of(*described, perfil.descperfil));
}

void AccountPanel::tellMismatch() const {
    screen_.tell("Creacion de Usuario", "No coincide el password");
}

std::optional<Account> AccountPanel::checkedAccount() const {
    const auto lacks = [this](Box& box, const QString& title, const QString& text) {
        if (!box.isBlank())
            return false;
        screen_.tell(title, text, Icon::None);
        screen_.cursor().place(box);
        return true;
    };
    if (lacks(password_, "Administracion de usuarios", "Password no puede ser vacio") ||
        lacks(name_, "Administracion de Usuario", "No ha especificado nombre de usuario ") ||
        lacks(document_, "Administracion de Usuario", "No ha especificado Documento"))
        return std::nullopt;
    // A blank second box is caught here, since the first is known to be filled.
    if (passwordsDiffer()) {
        tellMismatch();
        screen_.cursor().place(password_);
        return std::nullopt;
    }
    return Account{name_.text(), document_.text(), repeated_.text(), profile_.chosen() == 0 ? "1" : "2"};
}

} // namespace quorvane::shell
