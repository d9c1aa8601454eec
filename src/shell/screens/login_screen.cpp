/*
 * Asks for user and password until they are accepted, the account proves inactive or the user
 * gives up. The button and the Return key in the password box both lead to accept, which hands the
 * texts to logIn and acts on its answer. The screen's only result is accepted, which askForLogin
 * reads once the screen has run.
 */
#include "shell/screens/login_screen.h"

#include "forms/box.h"
#include "forms/button.h"
#include "forms/screen.h"
#include "forms/theme.h"
#include "shell/accounts.h"

namespace quorvane::shell {
namespace {

using namespace forms;

class LoginScreen final : public Screen {
public:
    LoginScreen(Desk& desk, site::Site& site)
        : Screen(desk, {.name = "clave", .title = "Sistema de Seguridad"}), site_(site),
          accounts_(site.open(site::usuario)) {
        setContent(row({
            picture(installedPicture("log_logo.gif"), {180, 180}),
            gap(10),
            grow(column({
                heading("Quorvane"),
                hint("Sistema de Nacimientos y Defunciones"),
                stretch(),
                form({{"Usuario:", name_}, {"Clave:", password_}}),
                stretch(),
                buttons({accept_, cancel_}),
            })),
        }));
        accept_.setEnabled(false);
        // The button is not disabled again when the name is emptied, so accept tests for blanks
        // itself.
        name_.onChanged([this] { accept_.setEnabled(true); });
        password_.onKey(Qt::Key_Return, [this] { accept(); });
    }

    bool accepted = false;

private:
    // Leaves the screen open with the cursor in the box to correct, so the number of tries is not
    // limited here.
    void refuse(const QString& title, const QString& text, Box& box) {
        tell(title, text);
        cursor().place(box);
    }

    void accept() {
        if (name_.isBlank())
            return refuse("Aviso", "Ingrese Usuario", name_);
        if (password_.isBlank())
            return refuse("Aviso", "Ingrese Clave", password_);
        switch (logIn(site_, accounts_, name_.text(), password_.text())) {
        case Login::UnknownUser:
            return refuse("Aviso", "Usuario Incorrecto", name_);
        case Login::WrongPassword:
            return refuse("Sistema de Seguridad", "Clave Incorrecta", password_);
        case Login::Inactive:
            // An inactive account cannot be put right by typing again, so after the message the
            // screen closes with accepted still false, as on cancelling.
            tell("Sistema de Seguridad", "La Cuenta para el usuario " + name_.trimmed() +
                                             "\nno esta Activa.Consulte con el Administrador\ndel sistema.");
            break;
        case Login::Accepted:
            accepted = true;
            break;
        }
        close();
    }

    site::Site& site_;
    table::Table accounts_;
    Box& name_ = add<Box>("txtusuario", {.length = 40, .width = 24});
    Box& password_ = add<Box>("TxtPassWord", {.length = 40, .width = 24, .password = true});
    Button& accept_ = add<Button>("cmdaceptar", {.caption = "&Aceptar", .action = [this] { accept(); }});
    Button& cancel_ = add<Button>("cmdcancelar", {.caption = "&Cancelar", .action = [this] { close(); }});
};

} // namespace

bool askForLogin(Desk& desk, site::Site& site) {
    LoginScreen screen(desk, site);
    desk.run(screen);
    return screen.accepted;
}

} // namespace quorvane::shell
