/*
 * Starts the built quorvane-setup as a child process and judges it by its exit code, its output
 * and what it leaves on the disk. SetupProgram gives two ways in: run() with no terminal, where
 * passwords come from the environment or are made up, and runAtATerminal(), which goes through
 * `script` and answers prompts as they appear. Both gather what was said in `output`, and
 * storedPassword() then reads the accounts back from the installation in `directory`. SetupUnshown
 * forks by hand to control the standard output, and SetupCatalogs adds a folder of catalogs.
 * Several tests compare contents() before and after a refusal.
 */
#include "site/scrambler.h"
#include "support/second_process.h"
#include "support/unwritable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace quorvane::setup {
namespace {

using testing::HasSubstr;

/// Every path under the folder, with a digest of the bytes of each file.
std::map<std::filesystem::path, std::size_t> contents(const std::filesystem::path& folder) {
    // A folder is entered as 0 and a file as the hash of its bytes, so two of these maps differ
    // when a path comes, goes or has its bytes changed. Permissions and times are not compared.
    std::map<std::filesystem::path, std::size_t> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        found[entry.path()] =
            entry.is_directory() ? 0 : std::hash<std::string>()(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return found;
}

/// The real quorvane-setup, in a process of its own.
class SetupProgram : public testing::Test {
protected:
    SetupProgram() {
        // A value inherited from whoever runs the tests would keep set-up from asking for or
        // making up ADMIN's password.
        environment.remove("QUORVANE_CLAVE");
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(temporary.path());
    }

    void start(const QString& command, const QStringList& arguments) {
        // Set at each start, so that what a test inserts in `environment` before running counts.
        process.setProcessEnvironment(environment);
        process.start(command, arguments);
    }
    int finish() {
        // -1 waits without a limit, so a child that stays at a prompt nobody answers would hang
        // the test.
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // Appends, and run() does not clear: a test that runs set-up more than once must clear
        // `output` itself, or it may match words of an earlier run.
        output += process.readAll().toStdString();
        return process.exitCode();
    }
    int run(const QStringList& arguments) {
        start(program, arguments);
        return finish();
    }
    /// Answers each prompt as it comes, and ends at the first that does not.
    int runAtATerminal(const QString& arguments, const std::vector<std::pair<std::string, QByteArray>>& answers) {
        output.clear();
        // A target in double quotes is a word for the shell, which may make bytes that no QString holds.
        const QString word = target.startsWith('"') ? target : "'" + target + "'";
        // `script` gives set-up a terminal; -e hands back set-up's own exit code and /dev/null
        // takes the transcript. The arguments stay outside the quotes, so the shell splits them
        // into words.
        start("script", {"-qec", asLogin + "'" + program + "' " + word + " " + arguments, "/dev/null"});
        // Right after an answer `output` still ends with the prompt just answered, so two
        // successive prompts must not share the ending looked for, or the second answer would go
        // out too early.
        for (const auto& [prompt, answer] : answers) {
            while (!output.ends_with(prompt) && process.waitForReadyRead())
                output += process.readAll().toStdString();
            if (!output.ends_with(prompt))
                break;
            process.write(answer + '\n');
        }
        return finish();
    }
    int runAtATerminal(const QByteArray& password, const QByteArray& repeated) {
        return runAtATerminal("", {{"Clave de ADMIN (de 1 a 10 caracteres): ", password}, {"clave: ", repeated}});
    }
    /// A target that set-up must refuse before it asks for any password, once `make` has made it so; false from `make`
    /// when this machine cannot.
    struct Unusable {
        QString target;
        std::function<bool()> make;
        std::string reason;
    };
    /// Runs set-up at a terminal on each, which must be refused with its reason, before any password is asked for, with
    /// nothing changed under `root`; `tidy` undoes what `make` did. The reasons of those that could not be made.
    std::vector<std::string> refusedBeforeAnyPassword(const std::vector<Unusable>& cases,
                                                      const std::function<void()>& tidy) {
        const std::filesystem::path root = text::toPath(temporary.path());
        std::vector<std::string> untried;
        for (const auto& [where, make, reason] : cases) {
            target = where;
            // A case that this machine cannot set up is noted and passed over, so the others still
            // run before the caller skips.
            if (!make()) {
                untried.push_back(reason);
                continue;
            }
            const auto before = contents(root);
            // Answers are at hand for every prompt so that a set-up which did ask would run on and
            // be caught by the checks below, not wait for input.
            EXPECT_EQ(runAtATerminal("--user ana:6", {{"Clave de ADMIN (de 1 a 10 caracteres): ", "tucan"},
                                                      {"Repita la clave: ", "tucan"},
                                                      {"Clave de ANA (de 1 a 10 caracteres): ", "loro"},
                                                      {"Repita la clave: ", "loro"}}),
                      1)
                << reason;
            EXPECT_THAT(output, HasSubstr(reason));
            EXPECT_THAT(output, testing::Not(HasSubstr("Clave de"))) << reason;
            EXPECT_EQ(contents(root), before) << reason;
            // Must come before the removal, since a sealed or append-only folder could refuse to
            // lose what is in it.
            tidy();
            for (const std::filesystem::path& made : std::filesystem::directory_iterator(root))
                std::filesystem::remove_all(made);
        }
        return untried;
    }
    /// The passwords that the output shows, by account.
    std::map<QString, QString> shownPasswords() const {
        std::map<QString, QString> shown;
        // A made-up password is ten word characters with a space after it. The pattern wants a
        // bare line feed between the two lines, while a terminal would put a carriage return
        // before it, so this serves runs without a terminal.
        const QRegularExpression account("Usuario: (\\w+)\nClave: (\\w{10}) ");
        for (const auto& match : account.globalMatch(QString::fromStdString(output)))
            shown[match.captured(1)] = match.captured(2);
        return shown;
    }
    // Records count from 1, and the first is ADMIN; the accounts of --user follow in the order of
    // the command.
    QString storedPassword(table::RecordNumber account = 1) const {
        const site::Site site(directory, directory);
        return site::Scrambler(site).desencripta(site.open(site::usuario).read(account).raw(site::usuario.passw));
    }

    const QString program = QCoreApplication::applicationDirPath() + "/../bin/quorvane-setup";
    /// Where runAtATerminal makes the installation, from the temporary folder.
    QString target = "oficina";
    /// What runAtATerminal runs set-up under, when not this login.
    QString asLogin;
    const QTemporaryDir temporary;
    // The same place as the default `target`; a test that changes `target` cannot read the result
    // through this.
    const std::filesystem::path directory = text::toPath(temporary.filePath("oficina"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
    std::string output;
};

TEST_F(SetupProgram, GivesEachAccountThePasswordOfItsOwnVariableAndDoesNotShowIt) {
    // The name of a variable comes from the account's: capitals, no accents and _ for a space, so
    // " josé muñoz " reads QUORVANE_CLAVE_JOSE_MUNOZ. The order here is that of the accounts'
    // records, which the loop below relies on.
    const std::pair<const char*, QString> variables[] = {
        {"QUORVANE_CLAVE", "Ñandú7"}, {"QUORVANE_CLAVE_ANA", "tucán"}, {"QUORVANE_CLAVE_JOSE_MUNOZ", "loro 9"}};
    for (const auto& [variable, password] : variables)
        environment.insert(variable, password);
    ASSERT_EQ(run({"oficina", "--user", "ana:6", "--user", " josé muñoz :5"}), 0) << output;
    for (table::RecordNumber account = 1; account <= 3; ++account) {
        EXPECT_EQ(storedPassword(account), variables[account - 1].second);
        EXPECT_THAT(output, testing::Not(HasSubstr(variables[account - 1].second.toStdString())));
    }
    for (const char* name : {"Recep", "Backup", "setup", "log_logo.gif", "sprite 10.jpg"})
        EXPECT_TRUE(exists(directory / name)) << name;
}

TEST_F(SetupProgram, MakesNothingThatAnotherLoginCanOpenWhateverTheMaskItInherits) {
    // 022 would let every login read `usuario` and unscramble its passwords; 077 would keep out the clerks whom the
    // directory's group lets in.
    environment.insert("QUORVANE_CLAVE", "tucan");
    for (const mode_t inherited : {0000, 0022, 0077}) {
        // The child inherits the mask of this process. It is put back before the assertion on the
        // exit code, so that a failure cannot leave it changed for later tests.
        const mode_t was = ::umask(inherited);
        const int exit = run({"nueva/oficina"});
        ::umask(was);
        ASSERT_EQ(exit, 0) << output;
        // The folder that it made for the directory too.
        const std::filesystem::path made = text::toPath(temporary.filePath("nueva"));
        std::map<std::string, int> counted;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(made)) {
            struct stat status {};
            ASSERT_EQ(::lstat(entry.path().c_str(), &status), 0);
            const bool folder = S_ISDIR(status.st_mode);
            // 07777 takes in the set-user, set-group and sticky bits too, so none of these may be
            // set either. Under 0077 a plain mkdir would give 0700 and under 0000 0777, both of
            // which fail here.
            EXPECT_EQ(status.st_mode & 07777, folder ? 0770 : 0660) << entry.path() << " with the mask " << inherited;
            ++counted[folder ? "folders" : "files"];
        }
        // The iterator does not list the folder it starts from, so `nueva` is looked at by itself.
        struct stat top {};
        ASSERT_EQ(::stat(made.c_str(), &top), 0);
        EXPECT_EQ(top.st_mode & 07777, 0770) << "with the mask " << inherited;
        EXPECT_EQ(counted["folders"], 5); // oficina, Recep, Backup, setup and cie10
        EXPECT_GE(counted["files"], 130);
        // The next mask needs an empty place, or the run would be refused for the installation
        // already there.
        std::filesystem::remove_all(made);
    }
}

TEST_F(SetupProgram, WithoutATerminalMakesUpEachPasswordAndShowsIt) {
    ASSERT_EQ(run({"oficina", "--user", "ana:6"}), 0) << output;
    const std::map<QString, QString> shown = shownPasswords();
    ASSERT_EQ(shown.size(), 2) << output;
    EXPECT_EQ(storedPassword(1), shown.at("ADMIN"));
    EXPECT_EQ(storedPassword(2), shown.at("ANA"));
    EXPECT_NE(shown.at("ADMIN"), shown.at("ANA"));

    // Refused because an installation is there; the password of ADMIN must still be the first one.
    EXPECT_EQ(run({"oficina"}), 1);
    EXPECT_EQ(storedPassword(), shown.at("ADMIN"));
}

TEST_F(SetupProgram, MakesUpOnlyThePasswordsThatNoVariableGives) {
    environment.insert("QUORVANE_CLAVE", "tucan");
    ASSERT_EQ(run({"oficina", "--user", "ana:6"}), 0) << output;
    EXPECT_EQ(storedPassword(1), "tucan");
    // One entry and not two: a password that came from a variable is not shown.
    ASSERT_EQ(shownPasswords().size(), 1) << output;
    EXPECT_EQ(storedPassword(2), shownPasswords().at("ANA"));
}

TEST_F(SetupProgram, AtATerminalAsksTwiceWithoutEcho) {
    EXPECT_EQ(runAtATerminal("tucan", "tocan"), 1);
    EXPECT_THAT(output, HasSubstr("no coinciden"));
    // Uses the same target, so it also shows that the mismatch above left nothing in the way.
    ASSERT_EQ(runAtATerminal("tucan", "tucan"), 0) << output;
    EXPECT_EQ(storedPassword(), "tucan");
    // The terminal would echo what is typed into the same output, so the password must be missing
    // even though it was sent twice.
    EXPECT_THAT(output, testing::Not(HasSubstr("tucan")));
}

TEST_F(SetupProgram, AtATerminalAsksForEachAccountsPassword) {
    // A password that the login could not take stops the set-up before the next is asked for.
    EXPECT_EQ(runAtATerminal("--user ana:6 --user luis:5", {{"ADMIN (de 1 a 10 caracteres): ", "tucan"},
                                                            {"clave: ", "tucan"},
                                                            {"ANA (de 1 a 10 caracteres): ", "once letras"},
                                                            {"clave: ", "once letras"}}),
              1);
    EXPECT_THAT(output, HasSubstr("La clave de ANA debe tener de 1 a 10"));
    EXPECT_THAT(output, testing::Not(HasSubstr("LUIS")));
    EXPECT_FALSE(exists(directory));

    const std::vector<std::pair<std::string, QByteArray>> answers = {
        {"Clave de ADMIN (de 1 a 10 caracteres): ", "tucan"}, {"Repita la clave: ", "tucan"},
        {"Clave de ANA (de 1 a 10 caracteres): ", "loro"},    {"Repita la clave: ", "loro"},
        {"Clave de LUIS (de 1 a 10 caracteres): ", "mono"},   {"Repita la clave: ", "mono"}};
    ASSERT_EQ(runAtATerminal("--user ana:6 --user luis:5", answers), 0) << output;
    EXPECT_EQ(storedPassword(1), "tucan");
    EXPECT_EQ(storedPassword(2), "loro");
    EXPECT_EQ(storedPassword(3), "mono");
}

TEST_F(SetupProgram, MakesNothingOfAMistypedCommand) {
    // A wrong option ends with 2 and the usage; a command that is well formed but refused ends
    // with 1, as in the cases below.
    EXPECT_EQ(run({"oficina", "--catalog", "propios"}), 2);
    EXPECT_THAT(output, HasSubstr("Uso:"));
    environment.insert("QUORVANE_CLAVE", "tucan");
    // Matters to the second case only: the first names ANA too, but stops at the missing profile.
    environment.insert("QUORVANE_CLAVE_ANA", "once letras");
    // luis and LUIS are one account once in capitals. josé and jose stay two, but both lead to
    // QUORVANE_CLAVE_JOSE, so they are refused for the variable.
    const std::pair<QStringList, std::string> cases[] = {
        {{"--user", "ana"}, "Falta el perfil en --user ana"},
        {{"--user", "ana:6"}, "La clave de ANA debe tener de 1 a 10"},
        {{"--user", "luis:6", "--user", "LUIS:5"}, "El usuario LUIS está repetido"},
        {{"--user", "admin:6"}, "El usuario ADMIN está repetido"},
        {{"--user", "josé:6", "--user", "jose:5"},
         "JOSÉ y JOSE tomarían la clave de la misma variable QUORVANE_CLAVE_JOSE"},
    };
    for (const auto& [arguments, reason] : cases) {
        output.clear();
        EXPECT_EQ(run(QStringList{"oficina"} + arguments), 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_FALSE(exists(directory)) << reason;
    }
}

TEST_F(SetupProgram, AtATerminalRefusesWhatItCanBeforeAskingForAPassword) {
    std::ofstream(text::toPath(temporary.filePath("archivo.csv"))) << "cod,sino\n";
    const std::filesystem::path repeated = text::toPath(temporary.filePath("repetidos"));
    create_directory(repeated);
    std::ofstream(repeated / "leeryescri.csv") << "cod,sino\n1,SI\n1,NO\n";
    const std::pair<QString, std::string> cases[] = {
        {"--catalogs nada", "No existe el directorio nada"},
        {"--catalogs archivo.csv", "archivo.csv no es un directorio"},
        {"--user ana:9", "El perfil \"9\" del usuario ANA no existe"},
        {"--user ana:6 --catalogs repetidos", "leeryescri.csv, línea 3: cod \"1\" ya está en la línea 2"},
    };
    for (const auto& [arguments, reason] : cases) {
        EXPECT_EQ(runAtATerminal(arguments, {{"Clave de ADMIN (de 1 a 10 caracteres): ", "tucan"},
                                             {"Repita la clave: ", "tucan"},
                                             {"Clave de ANA (de 1 a 10 caracteres): ", "loro"},
                                             {"Repita la clave: ", "loro"}}),
                  1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_THAT(output, testing::Not(HasSubstr("Clave de"))) << arguments.toStdString();
        EXPECT_FALSE(exists(directory)) << arguments.toStdString();
    }
}

TEST_F(SetupProgram, AtATerminalRefusesATargetItCannotUseBeforeAskingForAPassword) {
    const auto file = [&](const std::filesystem::path& path) {
        create_directories(path.parent_path());
        std::ofstream(path) << "registros rescatados\n";
    };
    const auto folder = [&](const std::filesystem::path& path) { create_directories(path); };
    // Held outside the lambda, because the folder is writable again once this object is destroyed.
    std::unique_ptr<tests::Unwritable> sealed;
    // By the mark that stops root too, else by the bits, which stop anyone else.
    const auto seal = [&](const std::filesystem::path& path) {
        create_directories(path);
        sealed = std::make_unique<tests::Unwritable>(path);
        return *sealed || (::geteuid() != 0 && ::chmod(path.c_str(), 0555) == 0);
    };
    const std::filesystem::path root = text::toPath(temporary.path());
    // Set-up itself makes Backup and cie10, so backup and CIE10 are refused as the same names in
    // another case. Where the target is not there yet, the nearest folder that exists decides, as
    // with cerrada/nueva/oficina. The comma in `return file(...), true` turns a void call into the
    // answer that `make` must give.
    const std::vector<Unusable> cases = {
        {"oficina", [&] { return file(root / "oficina" / "NACIDVIV.DBF"), true; },
         "Ya existe oficina/NACIDVIV.DBF y no se reemplaza"},
        {"oficina", [&] { return folder(root / "oficina" / "backup"), true; },
         "Ya existe oficina/backup y no se reemplaza"},
        {"oficina", [&] { return folder(root / "oficina" / "CIE10"), true; },
         "Ya existe oficina/CIE10 y no se reemplaza"},
        {"oficina", [&] { return file(root / "oficina" / "Kutadist.jnl"), true; },
         "Ya existe oficina/Kutadist.jnl y no se reemplaza"},
        {"oficina", [&] { return file(root / "oficina"), true; }, "No se puede crear el directorio oficina"},
        {"archivo/oficina", [&] { return file(root / "archivo"), true; },
         "No se puede crear el directorio archivo/oficina"},
        {"oficina", [&] { return seal(root / "oficina"); }, "No se puede escribir en oficina"},
        {"cerrada/nueva/oficina", [&] { return seal(root / "cerrada"); },
         "No se puede crear el directorio cerrada/nueva/oficina"},
    };
    const std::vector<std::string> untried = refusedBeforeAnyPassword(cases, [&] { sealed.reset(); });
    if (!untried.empty())
        GTEST_SKIP() << "this machine's disk keeps no folder from root, for " << testing::PrintToString(untried);
}

TEST_F(SetupProgram, AtATerminalRefusesAPathTheSystemWouldRefuseBeforeAskingForAPassword) {
    const std::filesystem::path root = text::toPath(temporary.path());
    std::unique_ptr<tests::AppendOnly> appendOnly;
    const auto addOnly = [&](const std::filesystem::path& folder) {
        create_directories(folder);
        // An append-only folder takes new names but lets none be removed or renamed, and
        // `appendOnly` keeps it so until reset.
        appendOnly = std::make_unique<tests::AppendOnly>(folder);
        return static_cast<bool>(*appendOnly);
    };
    // Root reads any folder, so a folder that only lets this login write is tried as another.
    const auto writeOnly = [&](const std::filesystem::path& folder) {
        create_directories(folder);
        // The temporary folder is open to root alone, so 0711 lets login 65534 pass through it to
        // the folder being tried, without listing it.
        if (::geteuid() == 0) {
            asLogin = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
            ::chmod(root.c_str(), 0711);
        }
        return ::chmod(folder.c_str(), 0733) == 0;
    };
    QString deep; // a path of 4,070 characters, 20 folders of 200 and one of 49, none of them there
    // Names of 200 characters are within the 255 that the system takes for one name, so it is the
    // path as a whole that is refused.
    for (int folder = 0; folder < 20; ++folder)
        deep += QString(200, QChar('a' + folder)) + '/';
    deep += QString(49, 'z');
    // One more than the 255 bytes that a single name may have. The 250 used further down do fit as
    // a name, and are refused because the path passes the 254 that RutaDatos holds.
    const QString long256(256, 'n');
    const std::vector<Unusable> cases = {
        // "latñ" as a Latin-1 terminal types it; Qt would read the ñ as U+FFFD and make another folder.
        {"\"$(printf 'lat\\361')\"", [] { return true; }, "No se puede usar lat\xf1: no está escrito en UTF-8"},
        {"cerrada", [&] { return writeOnly(root / "cerrada"); }, "No se puede ver lo que hay en cerrada"},
        // The folder in which a new one is made, which is opened to put the new name on the disk.
        {"cerrada/oficina", [&] { return writeOnly(root / "cerrada"); },
         "No se puede ver lo que hay en cerrada: este usuario puede escribir allí pero no leer"},
        {"cerrada/nueva/oficina", [&] { return writeOnly(root / "cerrada"); },
         "No se puede ver lo que hay en cerrada: este usuario puede escribir allí pero no leer"},
        {deep, [] { return true; }, "es demasiado larga: con lo que la instalación pone dentro llegaría a 4"},
        {deep, [] { return true; },
         "Lo más hondo que haría es " + deep.toStdString() + "/.instalando/nivinstrucciondef.jnl, y al reemplazarlo"},
        {"nueva/" + long256, [] { return true; },
         "El nombre " + long256.toStdString() + ", en nueva/" + long256.toStdString() + ", es demasiado largo"},
        {"nueva/" + QString(250, 'n'), [] { return true; }, "no se puede guardar en RutaDatos, que admite 254"},
        {"oficina-łódź", [] { return true; }, "no se puede guardar en RutaDatos"},
        {"anexos", [&] { return addOnly(root / "anexos"); }, "En anexos solo se pueden agregar archivos"},
        {"anexos/oficina", [&] { return addOnly(root / "anexos"); }, "En anexos solo se pueden agregar archivos"},
    };
    const std::vector<std::string> untried = refusedBeforeAnyPassword(cases, [&] {
        appendOnly.reset();
        asLogin.clear();
    });
    if (!untried.empty())
        GTEST_SKIP() << "this machine's disk keeps no folder append-only, for " << testing::PrintToString(untried);
}

TEST_F(SetupProgram, AtATerminalRefusesADirectoryThatAnotherSetupHoldsBeforeAskingForAPassword) {
    // The first waits for its password, as an administrator who has gone for coffee.
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.setWorkingDirectory(temporary.path());
    first.setProcessEnvironment(environment);
    first.start("script", {"-qec", "'" + program + "' nueva/oficina", "/dev/null"});
    std::string firstSaid;
    // A failed ASSERT leaves this lambda and not the test, which goes on to its own checks.
    const auto awaitFirst = [&](const std::string& prompt) {
        while (!firstSaid.ends_with(prompt) && first.waitForReadyRead())
            firstSaid += first.readAll().toStdString();
        ASSERT_TRUE(firstSaid.ends_with(prompt)) << firstSaid;
    };
    awaitFirst("Clave de ADMIN (de 1 a 10 caracteres): ");
    const std::filesystem::path root = text::toPath(temporary.path());
    // Two spellings of one folder, so the hold has to be on the place and not on the text of the
    // path.
    for (const QString where : {"nueva/oficina", "./nueva//oficina/"}) {
        target = where;
        // Taken while the first set-up waits, so anything it has made so far is on both sides of
        // the comparison.
        const auto before = contents(root);
        EXPECT_EQ(runAtATerminal("tucan", "tucan"), 1);
        EXPECT_THAT(output, HasSubstr("Otro quorvane-setup está haciendo una instalación en " + where.toStdString() +
                                      " en este momento: espere a que termine. No se cambió nada"));
        EXPECT_THAT(output, testing::Not(HasSubstr("Clave de")));
        EXPECT_EQ(contents(root), before);
    }
    // The first goes on, and ends whole with its own password.
    first.write("loro\n");
    awaitFirst("Repita la clave: ");
    first.write("loro\n");
    first.waitForFinished(-1);
    firstSaid += first.readAll().toStdString();
    EXPECT_EQ(first.exitCode(), 0) << firstSaid;
    EXPECT_THAT(firstSaid, HasSubstr("Instalación creada"));
    // storedPassword() reads `directory`, which is another folder, so the site is opened here.
    const site::Site site(root / "nueva" / "oficina", root / "nueva" / "oficina");
    EXPECT_EQ(site::Scrambler(site).desencripta(site.open(site::usuario).read(1).raw(site::usuario.passw)), "loro");
}

/// Set-up without a terminal, each made-up password to be shown on a standard output that cannot take it.
class SetupUnshown : public SetupProgram {
protected:
    /// Runs set-up with that descriptor as its standard output, closed when it is negative, and /dev/null as its
    /// input; its errors are kept in `errors`.
    int runShowingOn(int output, const std::filesystem::path& target) {
        const std::string command = program.toStdString();
        const std::string directory = target.string();
        const std::string errorFile = (text::toPath(kept.path()) / "errores.txt").string();
        // The strings, and the pointers into them, are made before fork(), so that the child has
        // only system calls to do; `variables` must not grow once `envp` points into it.
        std::vector<std::string> variables;
        for (const QString& variable : environment.toStringList())
            variables.push_back(variable.toStdString());
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        const std::array<const char*, 5> argv = {command.c_str(), directory.c_str(), "--user", "ana:6", nullptr};

        const pid_t child = fork();
        if (child == 0) {
            const int input = ::open("/dev/null", O_RDONLY);
            const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // The three descriptors are put in place before execve, which keeps them. 126 and 127
            // mark a failure here, apart from the 0, 1 and 2 that set-up returns.
            if (input < 0 || errors < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(errors, STDERR_FILENO) < 0 ||
                (output < 0 ? ::close(STDOUT_FILENO) : ::dup2(output, STDOUT_FILENO)) < 0)
                _exit(126);
            ::execve(argv[0], const_cast<char* const*>(argv.data()), envp.data());
            _exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        std::ifstream said(errorFile);
        errors.assign(std::istreambuf_iterator<char>(said), {});
        // A death by signal gives more than 128, for example 141 for SIGPIPE, so it cannot pass
        // for the refusal's 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    const QTemporaryDir kept; ///< apart from the targets, so that what is kept there changes none of them
    std::string errors;
};

TEST_F(SetupUnshown, MakesNoInstallationWhosePasswordsCouldNotBeShown) {
    const std::filesystem::path root = text::toPath(temporary.path());
    const std::filesystem::path disk = text::toPath(kept.path()) / "disco";
    create_directory(disk);
    const auto onto = [&](const char* device) {
        // `device` is copied because the parameter is gone by the time the returned function runs;
        // the empty result is kept for an output that this machine cannot provide.
        return [&, device](const std::filesystem::path& target) -> std::optional<int> {
            const int output = ::open(device, O_WRONLY);
            const int exit = runShowingOn(output, target);
            ::close(output);
            return exit;
        };
    };
    const std::pair<std::string, std::function<std::optional<int>(const std::filesystem::path&)>> outputs[] = {
        {"a full device", onto("/dev/full")},
        {"a closed descriptor", [&](const std::filesystem::path& target) { return runShowingOn(-1, target); }},
        {"a pipe whose reader has gone",
         [&](const std::filesystem::path& target) {
             // With the reading end closed a write raises SIGPIPE, which ends a process by
             // default; the test wants an ordinary exit with 1.
             std::array<int, 2> pipe{};
             EXPECT_EQ(::pipe(pipe.data()), 0);
             ::close(pipe[0]);
             const int exit = runShowingOn(pipe[1], target);
             ::close(pipe[1]);
             return exit;
         }},
        // The first write goes part of the way, and the next finds no room.
        {"a file on a disk with room for a few bytes",
         [&](const std::filesystem::path& target) -> std::optional<int> {
             // The small disk is mounted in a second process with mounts of its own. That process
             // has its own copy of `errors` as well, so it sends back one text, the exit code, a
             // line feed and the errors, which is taken apart below.
             const auto said = tests::saidInSecondProcess(
                 [&] { return tests::mountsOfItsOwn() && ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4k") == 0; },
                 [&] {
                     // Fills 4,080 of the 4,096 bytes, leaving 16, and O_APPEND makes set-up write
                     // from there on.
                     std::ofstream(disk / "claves.txt") << std::string(4096 - 16, '-');
                     const int output = ::open((disk / "claves.txt").c_str(), O_WRONLY | O_APPEND);
                     return std::to_string(runShowingOn(output, target)) + '\n' + errors;
                 });
             if (!said)
                 return std::nullopt;
             errors = said->substr(said->find('\n') + 1);
             return std::stoi(*said);
         }},
    };
    std::set<std::string> untried;
    for (const auto& [output, run] : outputs)
        for (const std::filesystem::path& target : {root / "nueva" / "oficina", root / "propia"}) {
            create_directories(root / "propia");
            std::ofstream(root / "propia" / "notas.txt") << "de la oficina\n";
            const auto before = contents(root);
            const std::optional<int> exit = run(target);
            if (!exit) {
                untried.insert(output);
                continue;
            }
            EXPECT_EQ(*exit, 1) << output << ", " << target;
            EXPECT_THAT(errors, HasSubstr("No se pudieron mostrar las claves generadas")) << output;
            EXPECT_EQ(contents(root), before) << output << ", " << target;
            for (const char* made : {"nueva", "propia"})
                std::filesystem::remove_all(root / made);
        }
    if (!untried.empty())
        GTEST_SKIP() << "this machine lets no process mount a small disk of its own, for " << *untried.begin();
}

/// An office's own catalogs, as files in a folder.
class SetupCatalogs : public SetupProgram {
protected:
    // With this password given, a run needs no prompt and shows no made-up one, so the catalogs
    // alone decide the result.
    SetupCatalogs() { environment.insert("QUORVANE_CLAVE", "tucan"); }

    std::filesystem::path write(const std::string& name, const std::string& content) {
        std::filesystem::path file = catalogs / name;
        create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    int install() { return run({"oficina", "--catalogs", "catalogos"}); }

    const std::filesystem::path catalogs = text::toPath(temporary.filePath("catalogos"));
};

TEST_F(SetupCatalogs, RefusesACatalogWhoseCodeRepeatsByFileLineAndCode) {
    const std::string districts = "dstcdpto,dstcprov,dstcdist,dsttdscl\n01,01,01,ALTO\n01,01,02,BAJO\n\n";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"kutadist.csv", districts + "01,01,01,OTRO",
         "catalogos/kutadist.csv, línea 5: dstcdpto \"01\", dstcprov \"01\", dstcdist \"01\" ya están en la línea 2"},
        {"cie10/capitulo.csv", "cod_cap,desc_cap\n01,UNO\n01,OTRO", "capitulo.csv, línea 3: cod_cap \"01\" ya está"},
        // No tag orders these by their codes, and a repeated one is still counted twice.
        {"leeryescri.csv", "cod,sino\n1,SI\n2,NO\n1,SI",
         "catalogos/leeryescri.csv, línea 4: cod \"1\" ya está en la línea 2"},
        {"sexo.csv", "codsexo,sexo\n1,MASCULINO\n1,FEMENINO", "sexo.csv, línea 3: codsexo \"1\" ya está en la línea 2"},
        {"ordennaci.csv", "orden,t_orden\n1,PRIMERO\n2,SEGUNDO\n01,OTRO PRIMERO",
         "ordennaci.csv, línea 4: orden \"1\" ya está en la línea 2"},
        {"ubigeo.csv", "dstcdpto,dstcprov,dstcdist,dsttdscl\n01,01,01,ALTO\n01,01,01,BAJO",
         "ubigeo.csv, línea 3: dstcdpto \"01\", dstcprov \"01\", dstcdist \"01\" ya están en la línea 2"},
        // Several rows of one key are what these tags are for.
        {"kutarede.csv", "redcdisa,redccodred,redtdscl\n01,01,UNA\n01,02,OTRA", ""},
        {"tabla_d.csv", "cod,rini,rfin,mod\nI219,I10,,\nI219,E100,E149,", ""},
        {"ocupacion.csv", "apertura,n8,n6\n999,SIN DATO,\n1,PEON,\n2,PEON,", ""},
    };
    for (const auto& [file, content, reason] : cases) {
        write(file, content);
        output.clear();
        if (reason.empty()) {
            EXPECT_EQ(install(), 0) << output;
            std::filesystem::remove_all(directory);
        } else {
            EXPECT_EQ(install(), 1);
            EXPECT_THAT(output, HasSubstr(reason));
            EXPECT_FALSE(exists(directory)) << reason;
        }
        std::filesystem::remove(catalogs / file);
    }
}

TEST_F(SetupCatalogs, TakesNoLinkNorAnythingButAPlainFile) {
    const std::filesystem::path outside = text::toPath(temporary.filePath("fuera"));
    create_directories(outside);
    // A line that is no catalog; a message that quoted it would show a file from outside the
    // folder.
    std::ofstream(outside / "kutadpto.csv") << "root:CLAVE-SECRETA:0\n";
    write("copia.txt", "dptcdpto,dpttdscl\n01,NORTE\n"); // a file that is none of the tables

    // The links point out of the folder, to a file inside it and to a whole folder. Opening a pipe
    // to read waits for a writer, so a set-up that opened it before looking at its kind would hang
    // here.
    const std::function<void()> cases[] = {
        [&] { create_symlink(outside / "kutadpto.csv", catalogs / "kutadpto.csv"); },
        [&] { create_symlink("copia.txt", catalogs / "kutadpto.csv"); },
        [&] { create_directory_symlink(outside, catalogs / "cie10"); },
        [&] { ASSERT_EQ(mkfifo((catalogs / "kutadpto.csv").c_str(), 0600), 0); },
    };
    for (const auto& make : cases) {
        make();
        output.clear();
        EXPECT_EQ(install(), 1);
        EXPECT_THAT(output, testing::AnyOf(HasSubstr("es un enlace simbólico"), HasSubstr("no es un archivo común")));
        EXPECT_THAT(output, testing::Not(HasSubstr("CLAVE-SECRETA")));
        EXPECT_FALSE(exists(directory)) << output;
        // remove() takes away the link and not what it points to, and does nothing for the name
        // that this case did not make.
        for (const char* name : {"kutadpto.csv", "cie10"})
            std::filesystem::remove(catalogs / name);
    }
    // The folder now holds only copia.txt, so the refusals above were due to the entries removed.
    EXPECT_EQ(install(), 0) << output;
}

} // namespace
} // namespace quorvane::setup
