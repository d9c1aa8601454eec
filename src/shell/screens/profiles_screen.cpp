/*
 * Walks one cursor over `perfil` in code order and shows the row it stands on. An arrow button
 * moves the cursor and then calls showProfile, which fills the boxes from the row and decides
 * which arrows may still be pressed. The constructor puts the cursor on the first row and shows it
 * before placing the focus.
 */
#include "shell/screens/profiles_screen.h"

#include "forms/theme.h"

namespace quorvane::shell {

using namespace forms;
using site::perfil;

ProfilesScreen::ProfilesScreen(Desk& desk, const site::Site& site)
    : Screen(desk, {.name = "perfil", .title = "PERFILES DE USUARIOS", .escapeCloses = true}),
      profile_(site.open(perfil).cursor(perfil.byCode)), code_(add<Display>("codperfil", {.width = 2})),
      name_(add<Display>("nombperfil")), description_(add<Memo>("descperfil", {.lines = 5, .width = 56})),
      first_(mover("cmdprimero", Button::Arrow::First, "Primer Registro", &table::Cursor::first)),
      previous_(mover("cmdanterior", Button::Arrow::Previous, "Registro Anterior", &table::Cursor::previous)),
      next_(mover("cmdsiguiente", Button::Arrow::Next, "Registro Siguiente", &table::Cursor::next)),
      last_(mover("cmdultimo", Button::Arrow::Last, "Ultimo Registro", &table::Cursor::last)) {
    setContent(column({
        row({picture(installedPicture("new_ico_forum.gif"), {48, 48}), heading("PERFILES DE USUARIOS")}),
        form({{"Codigo de perfil:", code_},
              {"Perfil", name_},
              {column({gap(4), "Descripcion:", stretch()}), description_}}),
        buttons({first_, previous_, next_, last_}),
    }));
    profile_.first();
    showProfile();
    cursor().place(next_);
}

Button& ProfilesScreen::mover(const QString& name, Button::Arrow arrow, const QString& tip,
                              bool (table::Cursor::*move)()) {
    // The result of the move is dropped, since showProfile finds out by itself where the ends are.
    const auto action = [this, move] {
        (profile_.*move)();
        showProfile();
    };
    return add<Button>(name, {.tip = tip, .action = action, .arrow = arrow});
}

void ProfilesScreen::showProfile() {
    code_.setText(text::of(*profile_, perfil.codperfil));
    name_.setText(text::of(*profile_, perfil.nombperfil));
    description_.setPlainText(text::of(*profile_, perfil.descperfil));

    // The moves are tried on copies, so profile_ stays on the row shown. On the first of three
    // rows, earlier is false and later true: only the next and last buttons are enabled.
    const bool earlier = table::Cursor(profile_).previous();
    const bool later = table::Cursor(profile_).next();
    first_.setEnabled(earlier);
    previous_.setEnabled(earlier);
    next_.setEnabled(later);
    last_.setEnabled(later);
}

} // namespace quorvane::shell
