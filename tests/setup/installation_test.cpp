/*
 * Runs install() inside the test process and checks the rows it writes, the refusals it throws and
 * what a refusal leaves on the disk. The tests share one `options`, which points at a directory in
 * a temporary folder that does not exist at the start; a test changes its fields and then calls
 * install() or expectRefusal(), which reads them at that moment. Tests that loop over cases undo
 * one before the next, since a leftover file could be refused in place of the case being tried.
 */
#include "setup/installation.h"
#include "setup/mark.h"
#include "setup/refusal.h"
#include "site/data_directory.h"
#include "site/scrambler.h"
#include "support/test_site.h"
#include "table/file_names.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Installation : public testing::Test {
protected:
    // Binary, so that the line ends and the byte order mark in `content` reach the disk as they
    // are written in the test.
    void write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    void expectRefusal(const std::string& reason) {
        EXPECT_THAT([&] { install(options); }, testing::ThrowsMessage<Refusal>(testing::HasSubstr(reason)));
    }
    QStringList column(const table::Schema& schema, const table::Column& column) const {
        QStringList cells;
        for (const table::Row& row : table::Table::open(options.directory, schema).cursor())
            cells << text::of(row, column);
        return cells;
    }

    const QTemporaryDir temporary;
    // Built from `temporary`, as `catalogs` and `options` are from `root`, so these members must
    // stay in this order.
    const fs::path root = text::toPath(temporary.path());
    const fs::path catalogs = root / "catalogos";
    Options options{.directory = root / "oficina", .password = "Año 24"};
};

TEST_F(Installation, TakesAnOfficesOwnRowsAsASpreadsheetSavesThem) {
    options.catalogs = catalogs;
    // Tries several liberties at once: a name in capitals, a byte order mark, columns in mixed
    // case with the description before the codes, doubled quotes, a blank line, spaces around a
    // value and a last line without an end.
    write(catalogs / "KUTADIST.CSV", "\xEF\xBB\xBF"
                                     "DSTTDSCL,dstcdpto,dstcprov,dstcdist\r\n"
                                     "\"PEÑA, LA \"\"VIEJA\"\"\",02,01,07\r\n\r\n"
                                     " EL ALTO ,01,01,01");
    install(options);

    EXPECT_THAT(column(site::kutadist, site::kutadist.dsttdscl), ElementsAre("PEÑA, LA \"VIEJA\"", "EL ALTO"));
    // No file was given for these two, so they keep the rows that set-up brings of its own.
    EXPECT_THAT(column(site::ubigeo, site::ubigeo.prvtdscl), ElementsAre("ALTAVEGA", "PUERTO CALMO"));
    EXPECT_THAT(column(site::t35, site::t35.code), ElementsAre("1", "2", "9"));
}

TEST_F(Installation, ReportsABadCatalogByFileAndLineAndLeavesNothing) {
    options.catalogs = catalogs;
    // Comes before the first write(), which would create the folder.
    expectRefusal("No existe el directorio");

    const std::string header = "dptcdpto,dpttdscl\n01,NORTE\n\n";
    const std::string cases[][3] = {
        {"kutadpto.csv", header + "02," + std::string(41, 'A'), "kutadpto.csv, línea 4: dpttdscl"},
        {"kutadpto.csv", header + "02,SUR,ESTE", "línea 4: hay 3 valores"},
        {"kutadpto.csv", header + "02,\"SUR", "línea 4: faltan las comillas"},
        {"kutadpto.csv",
         header + "02,PE\xD1"
                  "A",
         "línea 4: el texto no está en UTF-8"},
        {"kutadpto.csv", header + "02,ΩMEGA", "no se puede guardar"},
        {"kutadpto.csv", header + "2,SUR", "línea 4: dptcdpto \"2\" debe tener 2 caracteres"},
        {"kutadpto.csv", header + ",SUR", "no puede quedar en blanco"},
        {"kutadpto.csv", "dptcdpto,nombre", "línea 1: la tabla no tiene la columna \"nombre\""},
        {"kutadpto.csv", "dptcdpto,DPTCDPTO", "está repetida"},
        {"kutadpto.csv", "dpttdscl", "falta la columna dptcdpto"},
        {"kutadpto.csv", "", "falta la cabecera"},
        {"rango.csv", "ranmineda\n1x", "rango.csv, línea 2: ranmineda \"1x\" no es un número"},
        {"rango.csv", "ranmineda", "exactamente una fila"},
        {"kutadist.csv", "dstcdpto,dstcprov,dstcdist\n01,77,01", "El distrito 017701"},
        {"kutadep.csv", header, "kutadep.csv no lleva el nombre de ninguna tabla"},
        {"usuario.csv", "codusuario", "usuario.csv no es de un catálogo"},
    };
    for (const auto& [file, content, reason] : cases) {
        write(catalogs / file, content);
        expectRefusal(reason);
        EXPECT_FALSE(fs::exists(options.directory)) << reason;
        // Else the next case could be refused for this file.
        fs::remove(catalogs / file);
    }
}

TEST_F(Installation, NumbersTheAccountsAndStoresNoPasswordInClear) {
    // ADMIN comes from `password` and takes 01; these follow in their order, and sec_usuari keeps
    // the last number given, 03.
    options.accounts = {{"inés", "6", "Ñu 1"}, {"Raúl", "1", "Ñu 2"}};
    install(options);

    using site::usuario;
    EXPECT_THAT(column(usuario, usuario.nombre), ElementsAre("ADMIN", "INÉS", "RAÚL"));
    EXPECT_THAT(column(usuario, usuario.codusuario), ElementsAre("01", "02", "03"));
    EXPECT_THAT(column(usuario, usuario.codperfil), ElementsAre("7", "6", "1"));
    EXPECT_THAT(column(site::parametro, site::parametro.sec_usuari), ElementsAre("03"));
    const site::Site site(options.directory, options.directory);
    const QString passwords[] = {"Año 24", "Ñu 1", "Ñu 2"};
    for (table::RecordNumber number = 1; number <= 3; ++number) {
        const table::Row account = site.open(usuario).read(number);
        EXPECT_TRUE(account.logical(usuario.flgactivo));
        EXPECT_NE(text::of(account, usuario.passw), passwords[number - 1]);
        // desencripta takes the raw bytes of the field, not the text that the line above compares.
        EXPECT_EQ(site::Scrambler(site).desencripta(account.raw(usuario.passw)), passwords[number - 1]);
    }
}

TEST_F(Installation, RefusesAnAccountThatCouldNotLogIn) {
    // Each is tried beside the ADMIN that `password` makes, which is why "admin" alone is a
    // repetition.
    const std::pair<Account, std::string> cases[] = {
        {{"admin", "1", "x"}, "ADMIN está repetido"},
        {{"ANA", "3", "x"}, "El perfil \"3\""},
        {{"UN NOMBRE DEMASIADO LARGO", "1", "x"}, "de 1 a 15"},
        {{"ANA", "1", " "}, "La clave de ANA debe tener de 1 a 10"},
    };
    for (const auto& [account, reason] : cases) {
        options.accounts = {account};
        expectRefusal(reason);
    }
    // Eleven characters. `accounts` still holds ANA with a blank password, so the refusal shows
    // that ADMIN's is looked at first.
    options.password = "once letras";
    expectRefusal("La clave de ADMIN debe tener de 1 a 10");
    EXPECT_FALSE(fs::exists(options.directory));
}

TEST_F(Installation, ReplacesNothing) {
    write(options.directory / "NACIDVIV.DBF", "rescued records");
    expectRefusal("NACIDVIV.DBF y no se reemplaza");
    // The rescued file is still the only entry, so the refused install() left nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(options.directory), {}), 1);

    const tests::NewInstallation existing;
    options.directory = existing.directory();
    expectRefusal("Ya hay una instalación");
}

TEST_F(Installation, RefusesBeforeAnyPasswordATargetThatHoldsAnythingItWouldMake) {
    // Each name that a real installation has at its top, and the memo and journal that the engine would take for a
    // table's own, in another case and alone in the target.
    const tests::NewInstallation made;
    std::vector<std::string> names{"KUTADIST.FPT", "Nacidviv.Jnl", "cie10"};
    for (const fs::directory_entry& entry : fs::directory_iterator(made.directory()))
        names.push_back(text::toPath(text::upper(text::fromPath(entry.path().filename()))).string());
    fs::create_directories(options.directory);
    for (const std::string& name : names) {
        // Empty files, so the name alone has to cause the refusal, even where set-up would make a
        // folder.
        write(options.directory / name, "");
        EXPECT_THAT([&] { static_cast<void>(requireUsableTarget(options.directory)); },
                    testing::ThrowsMessage<Refusal>(
                        testing::AnyOf(testing::HasSubstr("Ya existe " + (options.directory / name).string()),
                                       testing::StartsWith("Ya hay una instalación"))))
            << name;
        fs::remove(options.directory / name);
    }
    // Names that share at most a part with what set-up makes do not stand in its way.
    for (const char* other : {"notas.txt", "kutadist.bak", "Recep.zip", ".instalando-x"})
        write(options.directory / other, "");
    EXPECT_EQ(requireUsableTarget(options.directory), Target::Fresh);
}

TEST_F(Installation, KnowsWhatIsItsOwnByItsMarkAlone) {
    // What a set-up that was cut off made is taken out and made again; anything beside it that it did not make stays.
    write(options.directory / "notas.txt", "de la oficina");
    // With the mark there, the usuario.dbf that follows counts as set-up's own, though its content
    // is no table; the single account found afterwards shows that it was made anew.
    mark::put(options.directory);
    write(options.directory / "usuario.dbf", "de una instalación a medio hacer");
    EXPECT_EQ(requireUsableTarget(options.directory), Target::CutOff);
    install(options);
    EXPECT_EQ(column(site::usuario, site::usuario.codusuario).size(), 1);
    EXPECT_FALSE(exists(options.directory / mark::name));
    EXPECT_TRUE(exists(options.directory / "notas.txt"));
    fs::remove_all(options.directory);

    const auto marked = [&](const std::function<void()>& make) {
        fs::create_directories(options.directory);
        mark::put(options.directory);
        make();
    };
    tests::TestSite office;
    site::setDataDirectory(office.directory(), office.directory()); // as the program's first start does
    // The mark does not cover NACIDVIV.DBF in capitals, a file of the mark's name with other
    // content is no mark, and a whole installation stays refused even with a mark on it.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { marked([&] { write(options.directory / "NACIDVIV.DBF", "de otra instalación"); }); },
         "Ya existe " + (options.directory / "NACIDVIV.DBF").string()},
        {[&] { write(options.directory / mark::name, "notas de la oficina"); },
         "Ya existe " + (options.directory / mark::name).string()},
        {[&] { write(options.directory / ".instalando" / "usuario.dbf", ""); }, "Ya existe"},
        {[&] {
             options.directory = office.directory();
             mark::put(options.directory);
         },
         "Ya hay una instalación"},
    };
    for (const auto& [make, reason] : cases) {
        make();
        // A set, because a directory is listed in no fixed order.
        const std::set<fs::path> before(fs::directory_iterator(options.directory), {});
        expectRefusal(reason);
        EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(options.directory), {}), before) << reason;
        // The last case points `options.directory` at the office's own folder, which belongs to
        // `office` and must not be removed here.
        if (options.directory == office.directory())
            break;
        fs::remove_all(options.directory);
    }
}

TEST_F(Installation, LeavesTheDirectoryAsItFoundItWhenWhatFollowsTheMakingFails) {
    // Lets install() finish the files and then throws from the function it calls after them;
    // `whole` stays false also when that function never runs.
    const auto failAfterMaking = [&](const fs::path& directory) {
        options.directory = directory;
        bool whole = false;
        EXPECT_THROW(install(options,
                             [&] {
                                 // Without RutaDatos no program starts on accounts whose passwords nobody saw.
                                 whole = !exists(directory / "RutaDatos.dbf") && exists(directory / "usuario.dbf") &&
                                         exists(directory / "log_logo.gif");
                                 throw Refusal("no se pudieron mostrar");
                             }),
                     Refusal);
        EXPECT_TRUE(whole) << "called before the installation was all there";
    };
    write(root / "propia" / "notas.txt", "de la oficina");
    failAfterMaking(root / "propia");
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(root / "propia"), {}),
                ElementsAre(root / "propia" / "notas.txt"));

    // The parent `nueva` was made for the installation, so it has to go as well.
    failAfterMaking(root / "nueva" / "oficina");
    EXPECT_FALSE(fs::exists(root / "nueva"));
}

} // namespace
} // namespace quorvane::setup
