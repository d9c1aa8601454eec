#include "setup/installation.h"
#include "setup/password.h"
#include "setup/refusal.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace quorvane::setup {
namespace {

constexpr const char* usage = R"(Uso: quorvane-setup DIR [--catalogs CSVDIR] [--user NOMBRE:PERFIL]...

Crea en DIR una instalación nueva de Quorvane, con la cuenta ADMIN.

  --catalogs CSVDIR      toma de CSVDIR/TABLA.csv las filas de esa tabla
  --user NOMBRE:PERFIL   agrega una cuenta; los perfiles son 1 y 2 (administrador y digitador de
                         nacimientos), 5 y 6 (los de defunciones) y 7 (maestro)

La clave de las cuentas se toma de QUORVANE_CLAVE; si falta, se pregunta; sin terminal, se genera.
)";

void run(const QCommandLineParser& arguments) {
    Options options{.directory = text::toPath(arguments.positionalArguments().front()),
                    .catalogs = text::toPath(arguments.value("catalogs"))};
    for (const QString& user : arguments.values("user")) {
        if (!user.contains(':'))
            throw Refusal(QString("Falta el perfil en --user %1: se espera NOMBRE:PERFIL").arg(user));
        options.accounts.push_back({.name = user.section(':', 0, -2), .profile = user.section(':', -1)});
    }
    requireNoInstallation(options.directory);
    const Password password = obtainPassword();
    options.password = password.text;
    install(options);

    std::cout << "Instalación creada en " << options.directory.string() << "\nUsuario: ADMIN\n";
    if (password.generated)
        std::cout << "Clave: " << password.text.toStdString() << " (anótela: no se volverá a mostrar)\n";
}

} // namespace
} // namespace quorvane::setup

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.addOptions({{"catalogs", "", "CSVDIR"}, {"user", "", "NOMBRE:PERFIL"}, {{"h", "help"}, ""}});
    const bool understood = arguments.parse(QCoreApplication::arguments());
    if (understood && arguments.isSet("help")) {
        std::cout << quorvane::setup::usage;
        return 0;
    }
    if (!understood || arguments.positionalArguments().size() != 1) {
        std::cerr << quorvane::setup::usage;
        return 2;
    }
    try {
        quorvane::setup::run(arguments);
    } catch (const std::exception& failure) {
        std::cerr << "quorvane-setup: " << failure.what() << '\n';
        return 1;
    }
}
