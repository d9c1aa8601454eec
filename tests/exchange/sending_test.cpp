/*
 * Runs the sending of an office's death records end to end: a first send, a send of modified
 * records and the resend of an earlier package. The fixture sets up a small table with a known
 * package counter; the tests then send from it and compare record states, log rows, counter and
 * archive contents. The progress callback is also the way into a running send, through which tests
 * cancel it, spoil its draft or change records under it. Refused and cancelled sends have to leave
 * the tables as they were.
 */
#include "office.h"

namespace quorvane::exchange {
namespace {

using site::deaths, site::defunciones, site::logenviodef;
using testing::ElementsAre, testing::IsEmpty;

/// Five deaths: three to send, keyed out of order, one annulled and one already sent.
class Sending : public testing::Test {
protected:
    Sending() {
        // The counter holds the number the next package takes: the first send is 0007 and leaves
        // 8.
        office.change(site::correladef, 1, {{site::correladef.numenvidef, 7}});
        // Record numbers follow the order of these calls. By keying date the three unsent ones
        // travel as 2, 5, 1.
        office.addRecord(deaths, {{defunciones.fecregistr, "10/06/2024"}, {defunciones.id22apepat, "MUÑOZ"}});
        office.addRecord(deaths, {{defunciones.fecregistr, "02/06/2024"}});
        office.addRecord(deaths, {{defunciones.estado, "A"}});
        office.addRecord(deaths, {{defunciones.estado, "E"}, {defunciones.numenvio, 3}});
        office.addRecord(deaths, {{defunciones.fecregistr, "05/06/2024"}});
    }

    /// Some columns of a table in a package, as an independent reader sees them.
    QString read(const SentPackage& package, const QString& table, const QStringList& columns) const {
        unzipInto(office.folder("leido"), package.archive);
        // dbfread shares no code with the project's own table classes, so a mistake made alike in
        // writing and reading still shows. Rows end in ';' instead of a line break, which lets a
        // test compare a whole table as one string.
        const QString script = "import sys, dbfread\n"
                               "for row in dbfread.DBF(sys.argv[1], lowernames=True):\n"
                               "    print(*(row[name] for name in sys.argv[2:]), sep=',', end=';')";
        // -Xutf8 makes Python print UTF-8 whatever the locale, as the Ñ of MUÑOZ needs.
        return runIn(office.folder("leido"), "/usr/bin/python3", QStringList{"-Xutf8", "-c", script, table} + columns);
    }

    // The states read one letter per record, in table order. The counter is not compared here; a
    // later package's name shows it.
    void expectNothingSent() const {
        EXPECT_EQ(office.states(deaths), "NNAEN");
        EXPECT_THAT(office.column(defunciones, defunciones.numenvio), ElementsAre("", "", "", "3", ""));
        EXPECT_THAT(office.rows(logenviodef), IsEmpty());
    }

    Office office{"08010003"};
};

TEST_F(Sending, AFirstSendPacksTheNewRecordsByKeyingDateAndMarksThem) {
    const SentPackage package = office.send(deaths);

    EXPECT_THAT(filesIn(office.folder("salida")), ElementsAre("SDEF080100030007.zip"));
    runIn(office.directory(), "unzip", {"-t", text::fromPath(package.archive)});
    EXPECT_THAT(entriesOf(package.archive), ElementsAre("SDEF080100030007.dbf", "LOG0007.dbf"));
    // The packed rows still say N, though they already carry number 7; the office's own rows turn
    // to E.
    EXPECT_EQ(read(package, "SDEF080100030007.dbf", {"codregistr", "estado", "numenvio", "id22apepat"}),
              "00000002,N,7,;00000005,N,7,;00000001,N,7,MUÑOZ;");
    EXPECT_EQ(read(package, "LOG0007.dbf", {"numenvio", "cantreg", "nombrearch"}), "7,3,SDEF080100030007;");

    EXPECT_EQ(office.states(deaths), "EEAEE");
    EXPECT_THAT(office.column(defunciones, defunciones.numenvio), ElementsAre("7", "7", "", "3", "7"));
    // The log gives the lowest and highest codregistr, not the first and last to travel: record 2
    // goes first, yet the range starts at 00000001.
    EXPECT_THAT(office.rows(logenviodef), ElementsAre("   7|20240615|10:30:00|08|01|00|03|20240602|20240610|01|"
                                                      "       3|00000001|00000005|SDEF080100030007|E|"));
    EXPECT_EQ(office.onlyRow(site::correladef).integer(site::correladef.numenvidef), 8);
}

TEST_F(Sending, ARecordKeyedOutsideThePeriodStaysBehind) {
    // Both ends of the period count: records 2 (2 June) and 5 (5 June) go, record 1 (10 June)
    // stays N.
    EXPECT_EQ(sendUnsent(office.dispatch(deaths), {{2024, 6, 2}, {2024, 6, 5}}).records, 2U);
    EXPECT_EQ(office.states(deaths), "NEAEE");
}

TEST_F(Sending, ARecordChangedHeldOrKeyedWhileTheArchiveIsWrittenStaysDue) {
    table::Table otherClerk = office.open(defunciones);
    // Declared outside the callback so that the lock outlasts it and is still held when the send
    // comes to mark record 2.
    std::optional<table::RowLock> held;
    const SentPackage package = office.send(deaths, [&](Stage stage, std::uint64_t, std::uint64_t) {
        if (stage == Stage::Compressing && !held) {
            office.correct(deaths, 1, "111111111");
            office.addRecord(deaths, {{defunciones.fecregistr, "05/06/2024"}});
            held = otherClerk.lock(2);
        }
        return true;
    });

    EXPECT_EQ(package.records, 3U);
    // Records 1 (corrected) and 2 (locked) travelled but were not marked. Record 6 is due as well,
    // but was not in the package, so it is not counted.
    EXPECT_EQ(package.stillDue, 2U);
    EXPECT_EQ(office.states(deaths), "NNAEEN");
    EXPECT_EQ(office.cell(defunciones, 1, defunciones.numserie), "111111111");
}

TEST_F(Sending, TheResendsKeepEachRecordsPackageNumber) {
    const SentPackage first = office.send(deaths);
    office.correct(deaths, 4, "444444444");
    // Moving the date between the corrections gives them different days, 15 June for record 4 and
    // 20 June for record 1, matching their order in the package and the period in its log row.
    office.setToday({2024, 6, 20});
    office.correct(deaths, 1, "111111111");

    const SentPackage modified = office.sendModified(deaths);
    EXPECT_EQ(read(modified, "SDEF080100030008.dbf", {"codregistr", "estado", "numenvio"}),
              "00000004,M,3;00000001,M,7;");
    office.correct(deaths, 2, "222222222");
    const SentPackage again = resendPackage(office.dispatch(deaths), first.logRow);
    EXPECT_EQ(read(again, "SDEF080100030009.dbf", {"codregistr", "estado", "numenvio"}),
              "00000001,R,7;00000002,M,7;00000005,E,7;");

    // Record 2 stays M although it has just travelled: resendPackage leaves states alone, whereas
    // sendModified turned 1 and 4 from M to R.
    EXPECT_EQ(office.states(deaths), "RMARE");
    EXPECT_THAT(office.rows(logenviodef),
                ElementsAre(testing::EndsWith("|E|"),
                            testing::EndsWith("|20240615|20240620|01|       2|||SDEF080100030008|R|"),
                            testing::EndsWith("|20240602|20240610|01|       3|00000001|00000005|SDEF080100030009|R|")));
}

TEST_F(Sending, ACancelLeavesEverythingAsItWasAnEarlierArchiveToo) {
    const Path earlier = office.folder("salida") / "SDEF080100030007.zip";
    // Takes the very name package 0007 will have, so a send writing straight to its final name
    // would destroy this content.
    writeFile(earlier, "anterior");
    for (const Stage stage : {Stage::Compressing, Stage::Verifying}) {
        EXPECT_THAT([&] { office.send(deaths, cancelAt(stage)); }, refusedWith("cancelado"));
        expectNothingSent();
        EXPECT_THAT(filesIn(office.folder("salida")), ElementsAre("SDEF080100030007.zip"));
        EXPECT_EQ(contentsOf(earlier), "anterior");
    }
    // The same path shows that the cancelled sends did not use up number 7.
    EXPECT_EQ(office.send(deaths).archive, earlier);
}

TEST_F(Sending, AResendThatIsCancelledOrFailsChangesNoRecordLogOrCounter) {
    const SentPackage first = office.send(deaths);
    office.correct(deaths, 1, "111111111");
    const auto before = [&] {
        return std::tuple(office.rows(defunciones), office.rows(logenviodef), office.rows(site::correladef));
    };
    // Taken after the correction, so the baseline has record 1 as M and the counter already past
    // the first package.
    const auto unchanged = before();
    const auto failing = [&](const Path& destination, const Progress& progress) {
        const Dispatch dispatch{office, deaths, destination, progress};
        return std::vector<std::function<void()>>{
            [=] { resendModified(dispatch, {}); },
            [=, &first] { resendPackage(dispatch, first.logRow); },
        };
    };
    const Path outbox = office.folder("salida");
    for (const auto& resend : failing(outbox, cancelAt(Stage::Verifying))) {
        EXPECT_THAT(resend, refusedWith("cancelado"));
        EXPECT_EQ(before(), unchanged);
    }
    // The test does not make this folder, so here the destination fails instead of the callback.
    for (const auto& resend : failing(outbox / "retirado", {})) {
        EXPECT_THAT(resend, refusedWith("retirado"));
        EXPECT_EQ(before(), unchanged);
    }
    EXPECT_EQ(office.states(deaths), "MEAEE");
    EXPECT_THAT(filesIn(outbox), ElementsAre(text::fromPath(first.archive.filename())));
}

TEST_F(Sending, AnArchiveThatDoesNotReadBackIsNotASend) {
    const auto spoil = [&](Stage stage, std::uint64_t done, std::uint64_t) {
        const Path draft = office.folder("salida") / "SDEF080100030007.zip.tmp";
        // done == 0 is the start of the check, when the draft is written but not yet read back.
        // Four bytes replace four, so the file keeps its length and its size gives nothing away.
        if (stage == Stage::Verifying && done == 0)
            writeFile(draft, contentsOf(draft).replace(200, 4, "????"));
        return true;
    };
    EXPECT_THAT([&] { office.send(deaths, spoil); }, refusedWith("verificación"));
    expectNothingSent();
    EXPECT_THAT(filesIn(office.folder("salida")), IsEmpty());
}

TEST_F(Sending, IsRefusedWhenItCouldNotBeDoneSafely) {
    const auto sendTo = [&](const Path& destination) {
        // The destination is captured by value, since the returned function runs after sendTo's
        // argument may be gone.
        return [=, this] { sendUnsent({office, deaths, destination}, {{2024, 1, 1}, {2025, 1, 1}}); };
    };
    // The path starts in Backup but resolves to Recep, so comparing its text alone would miss it.
    EXPECT_THAT(sendTo(office.crutadata() / "Backup/../Recep"), refusedWith("Recep"));
    EXPECT_THAT(sendTo(office.folder("salida") / "retirado"), refusedWith("retirado"));
    {
        // Holds the work area until the block ends; the sends further down need it released.
        const WorkArea anotherWorkstation(office);
        EXPECT_THAT(sendTo({}), refusedWith("Otro usuario"));
    }
    // The name has four digits for the number: 10000 does not fit, 9999 below is the last that
    // does.
    office.change(site::correladef, 1, {{site::correladef.numenvidef, 10000}});
    EXPECT_THAT(sendTo({}), refusedWith("9999"));
    expectNothingSent();

    office.change(site::correladef, 1, {{site::correladef.numenvidef, 9999}});
    std::filesystem::remove_all(office.crutarece());
    // An empty destination puts the archive in crutadata, and the send succeeds with the crutarece
    // folder removed.
    sendTo({})();
    EXPECT_TRUE(exists(office.crutadata() / "SDEF080100039999.zip"));
}

} // namespace
} // namespace quorvane::exchange
