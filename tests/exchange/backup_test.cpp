/*
 * Backs up an invented office's registers into zip archives, restores them, and compares rows,
 * archive entries and error messages. The archives are also read and repacked with outside tools
 * (unzip, zip, Python's dbfread), so the two halves of the exchange are not judged only by each
 * other. The fixture's `make` writes to the folder "copias"; the tests then spoil the archive or
 * the office's tables before they restore. The refusals are checked by their message and by what
 * must have stayed as it was.
 */
#include "exchange/backup.h"
#include "exchange/restore.h"
#include "office.h"
#include "support/invented_records.h"

namespace quorvane::exchange {
namespace {

using site::births, site::correla, site::deaths, site::defunciones, site::kutadist;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class Backup : public testing::Test {
protected:
    /// How many rows each table of an archive holds, as "name:count;" in the order of the names, read by dbfread. No
    /// memo file travels: the profiles' descriptions stay at home.
    QString readIndependently(const Path& archive) const {
        const Path folder = office.folder("leido");
        // The script counts whatever .dbf files lie here, so tables left from the register read
        // before would be counted too.
        remove_all(folder);
        unzipInto(office.folder("leido"), archive);
        const QString script = "import pathlib, dbfread\n"
                               "for table in sorted(pathlib.Path('.').glob('*.dbf')):\n"
                               "    rows = dbfread.DBF(table, encoding='cp1252', ignore_missing_memofile=True)\n"
                               "    print(table.stem, len(list(rows)), sep=':', end=';')";
        return runIn(folder, "/usr/bin/python3", {"-c", script});
    }

    // Builds the same string from the office's live tables. The map sorts by name as the script's
    // sorted() does, so both strings can be compared whole: 30 rows in defunciones give
    // "defunciones:30;" in each.
    QString ourCounts(const site::Register& which) const {
        std::map<std::string, std::size_t> counts;
        for (const site::Declaration* declared : backupTables(which))
            counts[declared->name()] = office.open(*declared).size();
        QString all;
        for (const auto& [name, count] : counts)
            all += QString("%1:%2;").arg(text::fromStored(name)).arg(count);
        return all;
    }

    Path make(const site::Register& which, const Progress& progress = {}) const {
        return backUp(office, which, office.folder("copias"), progress);
    }

    Office office;
};

TEST_F(Backup, RestoredIntoANewInstallationGivesTheSameRows) {
    Office fresh("02000001");
    office.add(site::usuario, {{site::usuario.codusuario, "02"}, {site::usuario.nombre, "INES"}});
    // The Ñ gives the outside reader a letter beyond ASCII to decode as cp1252.
    office.add(kutadist, {{kutadist.dstcdpto, "00"}, {kutadist.dsttdscl, "PEÑA NUEVA"}});
    // Work folders that an office has lost are made again.
    remove_all(office.crutaback());
    remove_all(fresh.crutarece());
    // Only the first element spells out std::tuple; the braced one takes its type from it. The
    // last number is how many entries the archive must have.
    for (const auto& [which, name, tables] :
         {std::tuple(&births, "BK240615.zip", 25), {&deaths, "BKDEF240615.zip", 30}}) {
        tests::addInventedRecords(office, *which, 30);
        // Sending first puts rows in the log of sent packages, so the round trip carries more than
        // new records.
        office.send(*which);
        const Path archive = make(*which);
        EXPECT_EQ(archive.filename(), name);
        runIn(office.directory(), "unzip", {"-t", text::fromPath(archive)});
        EXPECT_THAT(entriesOf(archive), SizeIs(tables));
        EXPECT_THAT(filesIn(office.crutaback()), IsEmpty());
        EXPECT_EQ(readIndependently(archive), ourCounts(*which));

        restore(fresh, *which, archive);
        for (const site::Declaration* declared : backupTables(*which))
            EXPECT_EQ(fresh.rows(*declared), office.rows(*declared)) << declared->name();
    }
    // A restore leaves the installation its own identity: parametro still holds the 02 that
    // `fresh` was made with.
    EXPECT_EQ(fresh.onlyRow(site::parametro).text(site::parametro.cdisa), "02");
}

TEST_F(Backup, OfTheSameDayTakesThePlaceOfTheEarlierOneOnlyWhenItSucceeds) {
    const Path archive = make(deaths);
    writeFile(office.folder("notas") / "nota.txt", "disco 3");
    // An extra entry marks the earlier archive, so that the end of the test can tell whether a
    // later backup kept what it did not write itself.
    runIn(office.folder("notas"), "zip", {"-q", text::fromPath(archive), "nota.txt"});
    const std::string earlier = contentsOf(archive);
    office.addRecord(deaths);

    EXPECT_THAT([&] { make(deaths, cancelAt(Stage::Compressing)); }, refusedWith("cancelado"));
    {
        // The exclusive opening lasts until the end of this block; held longer, it would also stop
        // the attempts below.
        const auto held = office.openExclusive(site::t62);
        EXPECT_THAT([&] { make(deaths); }, refusedWith("t62.dbf está en uso"));
    }
    rename(office.crutadata() / "t71.dbf", office.crutadata() / "t71.aparte");
    EXPECT_THAT([&] { make(deaths); }, refusedWith("No se encuentra el archivo"));
    rename(office.crutadata() / "t71.aparte", office.crutadata() / "t71.dbf");
    EXPECT_THAT([&] { backUp(office, deaths, office.crutarece()); }, refusedWith("Recep"));
    EXPECT_EQ(contentsOf(archive), earlier);
    // One file means that none of the refused attempts left a half-written archive beside the good
    // one.
    EXPECT_THAT(filesIn(office.folder("copias")), SizeIs(1));

    // A clerk who only has a record on the screen is not in the way.
    const auto editing = office.open(defunciones).lock(1);
    make(deaths);
    // The 30 tables of a deaths backup and nota.txt make 31.
    EXPECT_THAT(entriesOf(archive), testing::AllOf(SizeIs(31), Contains("nota.txt")));
    Office fresh;
    restore(fresh, deaths, archive);
    // The record was added after the first backup, so its single "N" shows that the newer tables
    // were restored.
    EXPECT_EQ(fresh.states(deaths), "N");
}

TEST_F(Backup, LeavesOutWhatAKilledMergeWroteBehindTheLastRow) {
    office.addRecord(deaths);
    const Path file = office.crutadata() / "defunciones.dbf";
    // The header's row count is left alone, so these 3000 bytes lie beyond the rows that it
    // declares.
    writeFile(file, contentsOf(file) + std::string(3000, 'x'));
    Office fresh;
    restore(fresh, deaths, make(deaths));
    EXPECT_EQ(fresh.rows(defunciones), office.rows(defunciones));
}

TEST_F(Backup, RestoredTurnsNoCounterBack) {
    office.change(correla, 1, {{correla.corrregnum, 50}, {correla.numcorrlot, 2}, {correla.numenvio, 9}});
    const Path archive = make(births);
    office.change(correla, 1, {{correla.corrregnum, 80}, {correla.numcorrlot, 3}, {correla.numenvio, 4}});
    restore(office, births, archive);
    // Each counter ends at the larger of the archived and the present value: 50 and 80 give 80, 2
    // and 3 give 3, 9 and 4 give 9. Turned back, a counter would give out numbers already used.
    EXPECT_THAT(office.rows(correla), ElementsAre("       80|      3|    9|"));
}

TEST_F(Backup, RestoresTablesThatAreDamagedOrGone) {
    office.addRecord(deaths);
    const auto before = office.rows(defunciones);
    const Path archive = make(deaths);
    resize_file(office.crutadata() / "defunciones.dbf", 100);
    writeFile(office.crutadata() / "correladef.dbf", "basura");
    writeFile(office.crutadata() / "perfil.fpt", "");
    remove(office.crutadata() / "kutadist.dbf");

    restore(office, deaths, archive);
    EXPECT_EQ(office.rows(defunciones), before);
    // The live counter cannot be read, so there is nothing to weigh the archive's 2 against and it
    // is taken as it is.
    EXPECT_EQ(office.onlyRow(site::correladef).integer(site::correladef.corregdef), 2);
    EXPECT_THAT(office.rows(site::perfil), testing::Not(IsEmpty()));
    EXPECT_THAT(office.rows(kutadist), testing::Not(IsEmpty()));
}

TEST_F(Backup, IsNotRestoredAtAllUnlessEveryTableCanBe) {
    const Path archive = make(deaths);
    // Added after the backup, so the archive lacks it. If a refused restore had replaced the
    // register all the same, the "N" checked below would be gone.
    office.addRecord(deaths);
    const Path folder = office.folder("abierto");
    const Path tampered = office.folder("copias") / "BKDEF240101.zip";
    const auto expectRefused = [&](const Path& picked, const std::string& message, const Progress& progress = {}) {
        EXPECT_THAT([&] { restore(office, deaths, picked, progress); }, refusedWith(message));
        EXPECT_EQ(office.states(deaths), "N") << message;
    };

    // The counter is the last table to be taken, unpacked and checked.
    const Path last = folder / "correladef.dbf";
    // By the time this table fails the others have passed, so a restore that replaced tables one
    // by one would already have changed the register.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { remove(last); }, "no contiene correladef.dbf"},
        {[&] { remove(last), create_symlink("t71.dbf", last); }, "no contiene correladef.dbf"},
        {[&] { resize_file(last, file_size(last) - 5); }, "dañado"},
        {[&] { writeFile(last, contentsOf(folder / "t71.dbf")); }, "columnas"},
        {[&] { table::Table::create(last, table::Layout(site::correladef)); }, "no tiene ninguna fila"},
    };
    for (const auto& [tamper, message] : cases) {
        unzipInto(folder, archive);
        tamper();
        zipFolder(folder, tampered);
        expectRefused(tampered, message);
    }
    expectRefused(archive, "cancelado", cancelAt(Stage::Unpacking));
    // An ordinary opening, with no lock taken, is enough to stop the restore, and it must live
    // until the call below.
    const table::Table inUse = office.open(site::correladef);
    expectRefused(archive, "correladef.dbf está en uso");
}

TEST_F(Backup, BringsBackNoFileBeyondItsOwnTables) {
    const Path folder = office.folder("abierto");
    const Path archive = make(deaths);
    unzipInto(folder, archive);
    // This births table is empty: brought back, it would wipe out the record added below. The
    // false parametro would leave the office without a readable one.
    table::Table::create(folder / "nacidviv.dbf", table::Layout(site::nacidviv));
    writeFile(folder / "parametro.dbf", "intruso");
    zipFolder(folder, archive);
    office.addRecord(births);

    restore(office, deaths, archive);
    EXPECT_EQ(office.states(births), "N");
    EXPECT_THAT(office.rows(site::parametro), SizeIs(1));
}

} // namespace
} // namespace quorvane::exchange
