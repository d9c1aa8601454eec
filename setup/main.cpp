#include "setup/installation.h"
#include "setup/password.h"
#include "setup/refusal.h"
#include "setup/trial.h"
#include "table/file.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <map>
#include <optional>

namespace quorvane::setup {
namespace {

constexpr const char* usage = R"(Uso: quorvane-setup DIR [--catalogs CSVDIR] [--user NOMBRE:PERFIL]...

Crea en DIR una instalación nueva de Quorvane, con la cuenta ADMIN.

  --catalogs CSVDIR      toma de CSVDIR/TABLA.csv las filas de esa tabla
  --user NOMBRE:PERFIL   agrega una cuenta; los perfiles son 1 y 2 (administrador y digitador de
                         nacimientos), 5 y 6 (los de defunciones) y 7 (maestro)

Cada cuenta tiene su propia clave. La de ADMIN se toma de QUORVANE_CLAVE; la de cada --user, de
QUORVANE_CLAVE_ y el nombre en mayúsculas, sin tildes y con "_" en lugar de espacios y signos
(--user "José Muñoz:5" la toma de QUORVANE_CLAVE_JOSE_MUNOZ). Si la variable falta, la clave se
pregunta; sin terminal, se genera y se muestra una sola vez.
)";

std::vector<Account> accountsOf(const QStringList& users) {
    std::vector<Account> accounts;
    std::map<QString, QString> variables; // the account that each variable serves
    for (const QString& user : users) {
        if (!user.contains(':'))
            throw Refusal(QString("Falta el perfil en --user %1: se espera NOMBRE:PERFIL").arg(user));
        const QString name = loginName(user.section(':', 0, -2));
        requireUsableName(name);
        if (name == "ADMIN" || std::ranges::any_of(accounts, [&](const Account& each) { return each.name == name; }))
            throw Refusal(QString("El usuario %1 está repetido").arg(name));
        // Else a script would give two accounts one password without meaning to.
        const QString variable = passwordVariable(name);
        if (const auto [served, added] = variables.emplace(variable, name); !added)
            throw Refusal(QString("Las cuentas %1 y %2 tomarían la clave de la misma variable %3")
                              .arg(served->second, name, variable));
        accounts.push_back({.name = name, .profile = user.section(':', -1)});
    }
    return accounts;
}

using Passwords = std::vector<std::pair<QString, Password>>;

/// ADMIN's first, then the others' in the order given. Each is refused as soon as it is typed.
Passwords obtainPasswords(Options& options) {
    Passwords passwords;
    const auto obtain = [&passwords](const QString& name, const QString& variable) {
        const Password& password = passwords.emplace_back(name, obtainPassword(name, variable)).second;
        requireUsablePassword(name, password.text);
        return password.text;
    };
    options.password = obtain("ADMIN", adminPasswordVariable);
    for (Account& account : options.accounts)
        account.password = obtain(account.name, passwordVariable(account.name));
    return passwords;
}

/// What set-up says of each account once the installation is made, with its password when it was made up.
std::string report(const Passwords& passwords) {
    std::string said;
    for (const auto& [name, password] : passwords) {
        said += "Usuario: " + name.toStdString() + '\n';
        if (password.generated)
            said += "Clave: " + password.text.toStdString() + " (anótela: no se volverá a mostrar)\n";
    }
    return said;
}

/// A standard descriptor left closed would be taken by the first file opened, and what set-up says would be written
/// into it. Standard output is held by a descriptor that refuses writes, so that made-up passwords are known unshown.
void holdClosedStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF)
            static_cast<void>(::open("/dev/null", descriptor == STDERR_FILENO ? O_WRONLY : O_RDONLY));
}

/// Qt reads the arguments as UTF-8, and would take any other bytes for another name: `lat\xf1`, "latñ" typed at a
/// Latin-1 terminal, would be made as `lat\xef\xbf\xbd`, a folder that nobody asked for. Such an argument is refused,
/// named as it was given. Nothing when all are UTF-8.
std::optional<std::string> unreadableArgument(int argc, char** argv) {
    for (int argument = 1; argument < argc; ++argument)
        if (const QByteArray given(argv[argument]); QString::fromUtf8(given).toUtf8() != given)
            return std::string("No se puede usar ") + argv[argument] +
                   ": no está escrito en UTF-8, y el programa no sabría encontrarlo con ese nombre";
    return std::nullopt;
}

void run(const QCommandLineParser& arguments) {
    Options options{.directory = text::toPath(arguments.positionalArguments().front()),
                    .catalogs = text::toPath(arguments.value("catalogs")),
                    .accounts = accountsOf(arguments.values("user"))};
    // Judged before anything is made, so that a refused directory is left as it was; judged again once it is held,
    // since another set-up may have come between.
    const bool cutOff = requireUsableTarget(options.directory) == Target::CutOff;
    TargetHold held(options.directory);
    if (cutOff || requireUsableTarget(options.directory, &held) == Target::CutOff)
        static_cast<void>(writeWhole(STDOUT_FILENO, "Una instalación anterior en " + options.directory.string() +
                                                        " quedó a medio hacer: se quita lo que dejó y se hace de "
                                                        "nuevo\n"));
    tryOut(options);
    const Passwords passwords = obtainPasswords(options);
    const bool madeUp = std::ranges::any_of(passwords, [](const auto& each) { return each.second.generated; });

    // Made first, shown after, and taken out again when the passwords could not be shown. The other order would show
    // passwords for an installation that may yet fail to be made, a disk that fills over a hundred tables being the
    // likeliest failure of all. Made-up passwords that nobody saw would leave an installation that nobody can enter;
    // those typed or given by a variable are known without this. They are shown before the installation is whole, so
    // that one cut off before they were shown is made again, with new ones, and "Instalación creada" comes after.
    install(options, held, [&] {
        if (const std::error_code failure = writeWhole(STDOUT_FILENO, report(passwords)); failure && madeUp)
            throw Refusal(unshownBecause(failure));
    });
    static_cast<void>(writeWhole(STDOUT_FILENO, "Instalación creada en " + options.directory.string() + '\n'));
}

} // namespace
} // namespace quorvane::setup

int main(int argc, char** argv) {
    quorvane::setup::holdClosedStandardDescriptors();
    if (const auto refused = quorvane::setup::unreadableArgument(argc, argv)) {
        std::cerr << "quorvane-setup: " << *refused << '\n';
        return 1;
    }
    // A reader that has gone is then a failed write, which takes the installation out, and not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    quorvane::table::keepFromOtherLogins();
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
