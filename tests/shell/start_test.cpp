/*
 * Drives the program from start-up to exit by keystrokes on a hidden main window and checks what
 * it says, where the cursor stands and what is left on disk. Constructing a `Program` starts it in
 * an installation, so a test damages or changes that installation first and only then builds the
 * `Program`. Refusals that depend on file permissions are provoked in a second process, whose
 * read-only mounts or changed login do not touch the test's own process. A start that succeeds is
 * recognised by the login screen, `clave`.
 */
#include "shell/screens/registration.h"
#include "shell/screens/sistema.h"
#include "shell/start_up.h"
#include "site/data_directory.h"
#include "site/work_folders.h"
#include "support/clerk.h"
#include "support/second_process.h"
#include "support/test_site.h"
#include "table/file_names.h"
#include "table/replacement.h"

#include <QMenuBar>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace quorvane::tests {
namespace {

namespace fs = std::filesystem;
using site::parametro, site::usuario;

/// The whole program, started in an installation.
struct Program : Clerk {
    // The path is captured by value, so the running program does not depend on the caller's
    // argument. It does depend on `this`, through `desk` and `ended`, so a `Program` must stay
    // where it was built.
    explicit Program(const fs::path& installation) : Clerk(MainWindow::Hidden) {
        start([this, installation] {
            shell::sistema(desk, installation, {shell::registerScreens});
            ended = true;
        });
    }

    // Leaves the field before the path with the first Enter, so the cursor must stand there; after
    // a refusal the tests press {Up} to get back to it.
    void chooseServer(const fs::path& directory) { keys("\n" + text::fromPath(directory) + "\n{Alt+G}"); }

    // Set once `sistema` has returned. It is initialised before the constructor's body runs, so a
    // start that ends at once can still set it.
    bool ended = false;
};

TEST(Start, WhatIsMissingOrDamagedIsNamedAndTheProgramEnds) {
    // Gives back the damage as a function, so that the list of cases can name a file before the
    // office it will be removed from exists.
    const auto remove = [](const char* file) {
        return [file](const fs::path& office) { fs::remove(table::resolveCase(office / file)); };
    };
    // Opening the stream truncates the file, so the table is still there but consists of four
    // bytes.
    const auto garble = [](const char* file) {
        return [file](const fs::path& office) { std::ofstream(table::resolveCase(office / file)) << "nada"; };
    };
    // Another program has it open for itself alone, as a restore does.
    std::optional<table::Table> held;
    // The table stays open in `held` after the function returns, which is what keeps the program
    // out. ASSERT_TRUE needs a function that returns nothing, and on failure it leaves only this
    // one.
    const auto hold = [&held](const table::Schema& schema) {
        return [&held, &schema](const fs::path& office) {
            held = table::Table::openExclusive(office, schema);
            ASSERT_TRUE(held);
        };
    };
    const std::pair<std::function<void(const fs::path&)>, const char*> cases[] = {
        {[](const fs::path& office) { site::setDataDirectory(office, office / "Otro"); }, "Otro/ no se encuentra"},
        {remove("nacidviv.dbf"), "La Base de Datos no esta disponible"},
        {remove("rutadatos.dbf"), "rutadatos.dbf"},
        {remove("parametro.dbf"), "parametro.dbf"},
        {remove("usuario.dbf"), "usuario.dbf"},
        {garble("parametro.dbf"), "parametro.dbf"},
        {garble("usuario.dbf"), "usuario.dbf"},
        {hold(site::rutaDatos), "rutadatos.dbf"},
        {hold(parametro), "parametro.dbf"},
        {hold(usuario), "usuario.dbf"},
    };
    for (const auto& [harm, said] : cases) {
        // A new office for each case, so that one damage cannot hide behind the one before it.
        const TestSite office;
        harm(office.directory());
        Program program(office.directory());
        const QString message = program.dismiss();
        // Case is ignored because the message may spell the file's name as it stands on disk.
        EXPECT_TRUE(message.contains(said, Qt::CaseInsensitive)) << message.toStdString();
        EXPECT_TRUE(program.ended) << said;
        // `held` lives outside the loop, so the table is closed here while its office still
        // exists.
        held.reset();
    }
}

/// What start-up says in a second process, in which the directory, or the one file, is mounted read-only. Nothing when
/// this machine cannot make such a process.
std::optional<std::string> saidOnReadOnlyMount(const fs::path& mounted, const std::function<QString()>& start) {
    // The order matters: the read-only mount is tried only once the process has mounts of its own.
    // Otherwise the directory could become read-only for the test itself, which goes on using it.
    return saidInSecondProcess([&] { return mountsOfItsOwn() && mountedReadOnly(mounted); },
                               [&] { return start().toStdString(); });
}

TEST(Start, ADataDirectoryThatTakesNoNewFileIsNamedAndLeftAsItWas) {
    const TestSite office;
    // Joining an empty path adds a trailing separator, so `/a/b` becomes `/a/b/`. The message
    // repeats the path as it was given, which is why the two refusals below differ by that slash.
    const fs::path data = office.directory() / "";
    const auto listed = [&] { return std::vector<fs::path>(fs::directory_iterator(data), {}); };
    const auto before = listed();

    // No refusal becomes an empty text, which keeps it apart from an empty optional, which means
    // that the process could not be made.
    const auto said = saidOnReadOnlyMount(data, [&] { return shell::refusalToStart(data).value_or(""); });
    if (!said)
        GTEST_SKIP() << "this machine lets no process mount a directory read-only, and as root nothing else refuses";
    EXPECT_EQ(*said, "No se puede grabar en el Directorio " + data.string() + "\nConsulte al Administrador de la RED");
    // A server's own directory holds `RutaDatos` too, which is not even read there.
    const fs::path installation = office.directory();
    // Compared as an optional: the first mount worked, so a process that cannot be made now counts
    // as a failure and not as a reason to skip.
    EXPECT_EQ(saidOnReadOnlyMount(installation, [&] { return Program(installation).dismiss(); }),
              "No se puede grabar en el Directorio " + installation.string() + "\nConsulte al Administrador de la RED");

    // The same directory without the mount is accepted, so the refusals above came from the mount
    // alone.
    EXPECT_EQ(shell::refusalToStart(data), std::nullopt);
    // Trying whether a file can be made must leave none behind. Directory iteration has no fixed
    // order, hence the unordered comparison.
    EXPECT_THAT(listed(), testing::UnorderedElementsAreArray(before));
}

/// The refusal that names what cannot be written.
std::string refusalFor(const char* where, const fs::path& path) {
    // With "Archivo" and `/a/b.dbf` this gives "No se puede grabar en el Archivo /a/b.dbf", a line
    // break and the advice to ask the administrator.
    return std::string("No se puede grabar en el ") + where + " " + path.string() +
           "\nConsulte al Administrador de la RED";
}

TEST(Start, AFileOfATableThatCannotBeWrittenIsNamedBeforeTheLogin) {
    const TestSite office;
    const fs::path data = office.directory() / "";
    const auto in = [&](const char* name) { return table::resolveCase(data / name); };
    // A handle that has changed its table keeps the journal there until it closes, as another workstation's does.
    table::Table sent = office.open(site::logenvio);
    sent.append(sent.blankRow());
    // The journal is one of the cases below, which would have nothing to mount without it.
    ASSERT_TRUE(fs::exists(in("logenvio.jnl")));
    const auto start = [&] { return shell::refusalToStart(data).value_or(""); };
    // An index, a memo file, a journal, a table in a subfolder and that subfolder itself. The last
    // is refused as a directory and not by the name of a table in it.
    const std::pair<fs::path, std::string> cases[] = {
        {in("nacidviv.cdx"), refusalFor("Archivo", in("nacidviv.cdx"))},
        {in("perfil.fpt"), refusalFor("Archivo", in("perfil.fpt"))},
        {in("logenvio.jnl"), refusalFor("Archivo", in("logenvio.jnl"))},
        {in("cie10/catcie10.dbf"), refusalFor("Archivo", in("cie10/catcie10.dbf"))},
        {in("cie10"), refusalFor("Directorio", in("cie10"))},
    };
    for (const auto& [mounted, said] : cases) {
        const auto heard = saidOnReadOnlyMount(mounted, start);
        if (!heard)
            GTEST_SKIP() << "this machine lets no process mount a file read-only, and as root nothing else refuses";
        EXPECT_EQ(*heard, said);
    }

    // The whole start-up, which names the birth register before the login, and a server's own `RutaDatos` too.
    const fs::path installation = office.directory();
    EXPECT_EQ(saidOnReadOnlyMount(in("nacidviv.dbf"), [&] { return Program(installation).dismiss(); }),
              refusalFor("Archivo", in("nacidviv.dbf")));
    EXPECT_EQ(saidOnReadOnlyMount(in("rutadatos.dbf"), [&] { return Program(installation).dismiss(); }),
              refusalFor("Archivo", in("rutadatos.dbf")));

    // A client is refused for the server's tables, not for the local ones that it no longer uses.
    const NewInstallation client;
    // From here on the client works with the server's tables, though its own copies are still in
    // its folder.
    site::setDataDirectory(client.directory(), data);
    EXPECT_EQ(saidOnReadOnlyMount(in("nacidviv.dbf"), [&] { return Program(client.directory()).dismiss(); }),
              refusalFor("Archivo", in("nacidviv.dbf")));
    const fs::path local = table::resolveCase(client.directory() / "nacidviv.dbf");
    EXPECT_EQ(saidOnReadOnlyMount(local, [&] { return Program(client.directory()).screen(); }), "clave");

    // A table, or an index, that is not there is made, or found missing, when it is needed.
    fs::remove(in("cie10/sub667.dbf"));
    fs::remove(in("kutadist.cdx"));
    EXPECT_EQ(shell::refusalToStart(data), std::nullopt);
}

TEST(Start, AfterRootGaveTheDirectoryAloneToALoginItsRoutingTableIsNamed) {
    // Root ran set-up, then `chown` without `-R`: the login owns the directory, root still owns every file in it.
    const TestSite office;
    const fs::path installation = office.directory();
    // The number needs no account on the machine, since `chown` and `setuid` take any id.
    const uid_t login = 4321;
    const auto said = saidInSecondProcess(
        [&] {
            // The login needs search permission on the parent to reach the installation at all.
            std::error_code failed;
            fs::permissions(installation.parent_path(), fs::perms::others_exec, fs::perm_options::add, failed);
            // The steps must run in this order. Only root may give the directory away and change
            // groups, so `setuid` comes after both; once it has succeeded there is no way back.
            // `access` is asked last, as the new login, and shows that the directory itself can be
            // reached and written, so that a refusal must come from a file in it.
            return ::geteuid() == 0 && !failed && ::chown(installation.c_str(), login, login) == 0 &&
                   ::setgroups(0, nullptr) == 0 && ::setgid(login) == 0 && ::setuid(login) == 0 &&
                   ::access(installation.c_str(), W_OK | X_OK) == 0;
        },
        [&] { return Program(installation).dismiss().toStdString(); });
    if (!said)
        GTEST_SKIP() << "only root can give the directory to another login, and only where that login can reach it";
    EXPECT_EQ(*said, refusalFor("Archivo", table::resolveCase(installation / "rutadatos.dbf")));
}

TEST(Start, TheSetupFolderIsEmptiedWithoutFollowingLinks) {
    const TestSite office;
    const fs::path setup = office.directory() / "setup";
    const fs::path outside = office.folder("fuera");
    // `create_directory` makes a single level, so `setup` has to be there already as part of the
    // test site.
    fs::create_directory(setup / "carpeta");
    std::ofstream(setup / "viejo.exe") << "x";
    std::ofstream(outside / "carta.txt") << "x";
    fs::create_directory_symlink(outside, setup / "enlace");
    EXPECT_EQ(Program(office.directory()).screen(), "clave");
    // The old file and the link are gone, while the real subfolder stays.
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(setup), {}), testing::ElementsAre(setup / "carpeta"));

    // `remove_all` does not follow links either. This time `setup` itself is the link, so emptying
    // it would reach the outside folder directly.
    fs::remove_all(setup);
    fs::create_directory_symlink(outside, setup);
    EXPECT_EQ(Program(office.directory()).screen(), "clave");
    // Checked once, after both starts, so it covers the link inside the folder as well as the
    // folder that is a link.
    EXPECT_TRUE(fs::exists(outside / "carta.txt"));
}

/// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, and the callers compare with `ElementsAre`, which
    // does.
    std::ranges::sort(names);
    return names;
}

TEST(Start, RemovesWhatAWorkThatWasKilledLeftInTheWorkFoldersAndNothingElse) {
    const TestSite office;
    const fs::path recep = office.crutarece();
    const fs::path backup = office.crutaback();
    // Tables of a work in those folders, and in a replacement of tables that it had begun.
    const auto work = [&](site::WorkFolders::Use use, bool killed) {
        const pid_t process = fork();
        if (process == 0) {
            try {
                const auto folders = site::WorkFolders::take(office);
                folders->fill(use);
                table::Table::create(recep / "SDEF010102030001.dbf", table::Layout(site::defunciones));
                if (use == site::WorkFolders::Use::Backup)
                    table::Table::create(backup / "defunciones.dbf", table::Layout(site::defunciones));
                table::Replacement replacement(office.directory());
                if (replacement.take(site::perfil))
                    replacement.fresh(site::perfil);
                // SIGKILL cannot be caught, so no destructor runs and the folders and the begun
                // replacement stay as they are. Without it, both are closed at the end of the
                // `try` block.
                if (killed)
                    kill(getpid(), SIGKILL);
            } catch (...) {
                // The child must not return or throw into its copy of the test runner, which would
                // then run the remaining tests a second time. Hence `_Exit` on both ways out.
                std::_Exit(1);
            }
            std::_Exit(0);
        }
        int status = 0;
        waitpid(process, &status, 0);
        // A child that failed early exits with 1 and is caught here or in the next line, so a work
        // that never got going is not taken for a killed one.
        ASSERT_EQ(WIFSIGNALED(status), killed);
        ASSERT_TRUE(killed || WEXITSTATUS(status) == 0);
        // The replacement's folder is left only by a killed work; one that ended by itself has
        // removed it.
        ASSERT_EQ(fs::exists(office.directory() / "reemplazo"), killed);
        EXPECT_EQ(Program(office.directory()).screen(), "clave");
    };
    fs::create_directories(recep);
    fs::create_directories(backup);
    std::ofstream(recep / "SDEF010102030001.zip") << "el envio que el digitador dejo aqui";
    std::ofstream(backup / "kutadist.dbf") << "la tabla que reemplazo una actualizacion";
    // Read before any work begins, to show later that a replacement cut short left the real table
    // unchanged.
    const auto profiles = office.column(site::perfil, site::perfil.nombperfil);

    // A work that ended by itself leaves what it unpacked until the next one.
    work(site::WorkFolders::Use::Recep, false);
    EXPECT_THAT(namesIn(recep), testing::ElementsAre("SDEF010102030001.dbf", "SDEF010102030001.zip"));

    work(site::WorkFolders::Use::Recep, true);
    EXPECT_THAT(namesIn(recep), testing::ElementsAre("SDEF010102030001.zip"));
    EXPECT_THAT(namesIn(backup), testing::ElementsAre("kutadist.dbf"));
    EXPECT_FALSE(fs::exists(office.directory() / "reemplazo"));
    EXPECT_EQ(office.column(site::perfil, site::perfil.nombperfil), profiles);

    // A backup had taken the place of what stood in `Backup` with its copies.
    work(site::WorkFolders::Use::Backup, true);
    EXPECT_THAT(namesIn(recep), testing::ElementsAre("SDEF010102030001.zip"));
    EXPECT_THAT(namesIn(backup), testing::IsEmpty());
}

TEST(FirstRun, AServerNeedsEveryOfficeOfItsLevelAndForgetsThoseBelowIt) {
    const NewInstallation installation;
    Program program(installation.directory());
    program.keys("{Down}\n{Down}{Down}{Alt+G}");
    EXPECT_EQ(program.dismiss(), "No ha especificado una Red");
    program.keys("{Down}{Alt+G}");
    EXPECT_EQ(program.dismiss(), "No ha especificado una MicroRed");
    // With every list of its offices shown, on the smallest display.
    EXPECT_EQ(program.clipped(), QStringList());
    // The question is answered with `n`, after which nothing may have been stored.
    program.keys("{Down}{Shift+Tab}{Shift+Tab}{Up}{Alt+G}n");
    EXPECT_FALSE(site::Site(installation.directory(), installation.directory()).configured());

    program.keys("{Alt+G}s");
    EXPECT_EQ(program.dismiss(), "Configuracion Grabada");
    // Opened anew from the directory, so this reads what was written to disk and not what the
    // screen still holds.
    EXPECT_EQ(site::Site(installation.directory(), installation.directory()).identity().glo_ccadclave(), "01010001");
    EXPECT_EQ(program.cursor(), "cmdsalir");
    // The cursor waits on `cmdsalir`, so a single Enter leaves the set-up and leads to the login.
    program.keys("\n");
    EXPECT_EQ(program.screen(), "clave");
    EXPECT_EQ(program.clipped(), QStringList());
}

TEST(FirstRun, AClientRefusesFalseServersAndNeverErasesRecords) {
    const TestSite server;
    const NewInstallation client;
    auto deaths = table::Table::open(client.directory(), site::defunciones);
    // One record, even a blank one, is enough for the client's own tables to be kept.
    deaths.append(deaths.blankRow());
    const fs::path alias = client.folder("enlaces") / "alias";
    // The alias is another path to the client's own directory, so comparing the two names as text
    // would not show that they are the same place.
    fs::create_directory_symlink(client.directory(), alias);

    Program program(client.directory());
    program.keys("\n\n\n{Down}\n");
    program.chooseServer(alias);
    EXPECT_TRUE(program.dismiss().contains("es igual"));
    program.keys("{Up}");
    program.chooseServer(client.folder("vacía"));
    EXPECT_TRUE(program.dismiss().contains("UNINDAD DE RED"));
    program.keys("{Up}");
    program.chooseServer(server.directory());
    program.keys("\n\n");

    EXPECT_TRUE(program.dismiss().contains("se conservan"));
    EXPECT_TRUE(program.ended);
    // Both tables stay, the one with a record and the catalog beside it, although the server has
    // been stored as the data directory.
    EXPECT_TRUE(table::existsIgnoringCase(client.directory() / "defunciones.dbf"));
    EXPECT_TRUE(table::existsIgnoringCase(client.directory() / "kutadist.dbf"));
    EXPECT_EQ(site::dataDirectoryOf(client.directory()), server.directory() / "");
}

TEST(Login, EachRefusalSaysWhyAndReturnsToItsBox) {
    const TestSite office;
    Program program(office.directory());
    // The attempts share one program and their order counts, as each begins in the box where the
    // last refusal left the cursor. The third types only a password, because "adm" still stands as
    // the user; the fourth starts again at the user.
    const std::array<const char*, 3> attempts[] = {
        {"\n\n", "Ingrese Usuario", "txtusuario"},
        {"adm\n\n", "Ingrese Clave", "TxtPassWord"},
        {"secreto\n", "Usuario Incorrecto", "txtusuario"},
        {"admin\nsecret\n", "Clave Incorrecta", "TxtPassWord"},
    };
    for (const auto& [keys, message, box] : attempts) {
        program.keys(keys);
        EXPECT_EQ(program.dismiss(), message);
        EXPECT_EQ(program.cursor(), box);
        EXPECT_FALSE(program.desk.isVisible());
    }
    // The cursor is still in the password box and the user is already "admin", so the password
    // alone completes the login. Upper case is accepted for it.
    program.keys("SECRETO\n");
    EXPECT_TRUE(program.desk.isVisible());
    EXPECT_TRUE(program.desk.windowTitle().contains("Disa: " + office.identity().glo_cnombredisa));
}

TEST(Login, AnInactiveAccountEndsTheProgram) {
    TestSite office;
    office.change(usuario, 1, {{usuario.flgactivo, false}});
    Program program(office.directory());
    program.keys("admin\nsecreto\n");
    EXPECT_TRUE(program.dismiss().contains("ADMIN\nno esta Activa"));
    EXPECT_TRUE(program.ended);
    EXPECT_FALSE(program.desk.isVisible());
}

TEST(MainWindow, ExitAsksWithTheDefaultOfItsEntryAndWaitsForOpenScreens) {
    const TestSite office;
    Program program(office.directory());
    // The last keys choose the exit while the wallpaper screen is open; that screen stays in front
    // and no question appears.
    program.keys("admin\nsecreto\n{Alt+U}f{F10}{Left}\n");
    EXPECT_EQ(program.screen(), "cambiafondo");
    program.keys("{Alt+S}{Alt+A}{Alt+S}");
    EXPECT_EQ(program.messageTitle(), "Sistema de Quorvane");
    // Enter takes the default, which here keeps the program running, since the menu can be used
    // again. The exit entry reached next asks under another title, and there the default ends the
    // program.
    program.keys("\n\n{Alt+I}{Right}s");
    EXPECT_EQ(program.messageTitle(), "Sistema de Nacimientos");
    program.keys("\n");
    EXPECT_TRUE(program.ended);
}

TEST(MainWindow, AProfileWithoutAMenuHasTheSameTitleAndClosingEndsTheProgram) {
    TestSite office;
    // The profile has to change before the login, which is where the menu is chosen.
    office.change(usuario, 1, {{usuario.codperfil, "3"}});
    Program program(office.directory());
    program.keys("admin\nsecreto\n");
    EXPECT_TRUE(program.desk.isVisible());
    EXPECT_TRUE(program.desk.menuBar().actions().isEmpty());
    EXPECT_EQ(program.desk.windowTitle(),
              "Quorvane 2007 - VERSION 1.01      Disa: " + office.identity().glo_cnombredisa +
                  "         Fecha: " + text::formatDate(QDate::currentDate()));
    program.start([&] { program.desk.close(); });
    EXPECT_TRUE(program.ended);
}

TEST(MainWindow, TheSmallScreensShowTheSiteAndStoreTheWallpaper) {
    // No network of that code has a name in the catalogs, so the screen must show its substitute
    // text instead of an empty box.
    TestSite office({.glo_ccoddisa = "01", .glo_ccodred = "77", .glo_cptodig = "03", .glo_cnombredisa = "NORTE"});
    Program program(office.directory());
    program.keys("admin\nsecreto\n{Alt+U}c");
    EXPECT_EQ(program.text("txtnombrered"), "NO TIENE ASIGNADO UNA RED");
    EXPECT_EQ(program.text("txtdistrito"), "ALTAVEGA");

    program.keys("\n{Alt+U}a");
    // The screen opens on the first row, where there is nothing to go back to.
    EXPECT_FALSE(program.enabled("cmdanterior"));
    program.keys("\n\n");
    EXPECT_EQ(program.text("codperfil"), "5");

    program.keys("{Ctrl+F4}{Alt+U}f\nsprite 10.jpg\n{Alt+A}");
    // Only the file's name was typed; the full path in the installation is what gets stored, with
    // the blank in the name intact.
    EXPECT_EQ(office.cell(parametro, 1, parametro.imagen), text::fromPath(office.directory() / "sprite 10.jpg"));
}

/// The version that this build's package carries, as the packaging gave it.
QString packageVersion() {
    std::ifstream config(QUORVANE_PACKAGE_CONFIG);
    const std::string said{std::istreambuf_iterator<char>(config), {}};
    // The closing quote and bracket are part of the pattern, and the name must be followed by a
    // blank, so longer names such as CPACK_PACKAGE_VERSION_MAJOR do not match. A line
    // `set(CPACK_PACKAGE_VERSION "1.2.3")` gives `1.2.3`; a file that cannot be read gives an
    // empty string.
    return QRegularExpression(R"re(set\(CPACK_PACKAGE_VERSION "([^"]+)"\))re")
        .match(QString::fromStdString(said))
        .captured(1);
}

TEST(MainWindow, TheAboutBoxNamesTheBuildByTheVersionOfItsPackage) {
    const TestSite office;
    Program program(office.directory());
    program.keys("admin\nsecreto\n{F10}{Left}{Left}\n");
    ASSERT_EQ(program.screen(), "acerca");
    // Stops here when no version was found, so that an empty version is not compared with an
    // equally empty label.
    ASSERT_THAT(packageVersion().toStdString(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(program.text("lblversion"), "Compilación " + packageVersion());
    EXPECT_EQ(program.clipped(), QStringList());
}

} // namespace
} // namespace quorvane::tests
