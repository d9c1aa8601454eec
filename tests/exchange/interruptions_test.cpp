#include "exchange/backup.h"
#include "exchange/restore.h"
#include "office.h"
#include "site/work_folders.h"
#include "support/invented_records.h"
#include "tests/table/support/faulty_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <random>

namespace quorvane::exchange {
namespace {

using site::deaths, site::defunciones, site::logenviodef;
using Fault = table::FaultyFiles::Fault;

/// Each write of an operation in turn finds the disk full, or is the last thing that the process does.
class Interrupted : public testing::TestWithParam<Fault> {
protected:
    enum class Ending { Untroubled, SucceededAnyway, Failed, Killed };

    /// Runs the work in a second process on the office's data.
    static Ending interrupt(const Office& office, int write, const std::function<void(const site::Site&)>& work) {
        constexpr int firstCode = 10;
        const pid_t process = fork();
        if (process == 0) {
            table::FaultyFiles files;
            const site::Site workstation(office.crutacliente(), office.crutadata(), files);
            files.plan(GetParam(), write);
            Ending ending = Ending::Failed;
            try {
                work(workstation);
                ending = files.struck() ? Ending::SucceededAnyway : Ending::Untroubled;
            } catch (const table::Error&) {
            }
            std::_Exit(firstCode + static_cast<int>(ending));
        }
        int status = 0;
        waitpid(process, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status) < firstCode ? Ending::Killed : static_cast<Ending>(WEXITSTATUS(status) - firstCode);
    }

    static bool succeeded(Ending ending) { return ending == Ending::Untroubled || ending == Ending::SucceededAnyway; }

    /// Calls the round with each write's number until one round goes through untouched.
    static void forEachWrite(int stride, const std::function<Ending(int write)>& round) {
        int write = 1;
        for (; !HasFailure(); write += stride) {
            SCOPED_TRACE(testing::Message() << "write " << write);
            if (round(write) == Ending::Untroubled)
                break;
        }
        EXPECT_GT(write, 5 * stride);
    }
};

/// What a work cut off in a data directory has left in its work folders, after the next start.
QStringList leftAfterTheNextStart(const Office& office) {
    site::tidyAfterCutWork(office);
    QStringList left = filesIn(office.crutarece());
    if (exists(office.crutadata() / "reemplazo"))
        left << "reemplazo";
    return left;
}

TEST_P(Interrupted, ASendLosesNoRecord) {
    const Office disa;
    forEachWrite(1, [&](int write) {
        Office point("01010203");
        tests::addInventedRecords(point, deaths, 3);
        const Path archive = point.folder("salida") / "SDEF010102030001.zip";
        // Another point's archive in the making, and a file of the clerk's.
        for (const char* other : {"SDEF010102040001.zip.tmp", "notas.tmp"})
            writeFile(archive.parent_path() / other, "ajeno");
        const Ending ending = interrupt(point, write, [&](const site::Site& workstation) {
            sendUnsent({workstation, deaths, archive.parent_path()}, {{2000, 1, 1}, {2030, 1, 1}});
        });

        const bool marked = point.states(deaths) == "EEE";
        const bool logged = !point.rows(logenviodef).empty();
        EXPECT_TRUE(marked || point.states(deaths) == "NNN");
        EXPECT_TRUE(ending == Ending::Killed || (marked == succeeded(ending) && logged == marked));
        EXPECT_TRUE(!marked || logged);
        EXPECT_TRUE(!logged || exists(archive));
        if (exists(archive)) {
            EXPECT_EQ(Reception(disa, deaths, archive).announced(), 3);
            EXPECT_EQ(point.onlyRow(deaths.counter).integer(deaths.nextPackage), 2);
        }
        EXPECT_TRUE(marked || point.send(deaths).records == 3);
        EXPECT_EQ(point.rows(defunciones).size(), 3U);
        // The next send to the folder takes away what this one left half written there, and nothing else.
        EXPECT_THAT(filesIn(archive.parent_path()).filter(".tmp"),
                    testing::UnorderedElementsAre("SDEF010102040001.zip.tmp", "notas.tmp"));
        return ending;
    });
}

TEST_P(Interrupted, AMergeIsWholeOrNothingAndCanBeRunAgain) {
    Office point("01010203");
    tests::addInventedRecords(point, deaths, 2);
    const SentPackage first = point.send(deaths);
    tests::addInventedRecords(point, deaths, 2);
    point.change(defunciones, 2, {{defunciones.estado, "N"}, {defunciones.id22apepat, "CORREGIDO"}});
    const SentPackage second = point.send(deaths);

    forEachWrite(1, [&](int write) {
        Office disa;
        disa.receive(deaths, first.archive);
        const auto before = disa.answers(deaths);
        const Ending ending = interrupt(disa, write, [&](const site::Site& workstation) {
            Reception(workstation, deaths, second.archive).merge();
        });

        const bool merged = disa.answers(deaths) == point.answers(deaths);
        const bool logged = disa.rows(site::logrecepdef).size() == 2;
        EXPECT_EQ(merged, logged);
        EXPECT_TRUE(merged || disa.answers(deaths) == before);
        // And the notes of which package brought each record with them.
        EXPECT_EQ(disa.rows(site::origendef).size(), merged ? 4U : 2U);
        EXPECT_TRUE(!succeeded(ending) || logged);
        // A package that was merged stays unpacked until the next exchange; one that was cut off does not, though one
        // that was merged before may.
        const QStringList unpacked = leftAfterTheNextStart(disa);
        if (ending == Ending::Killed) {
            EXPECT_THAT(unpacked, testing::IsSubsetOf({"LOG0001.dbf", "SDEF010102030001.dbf"}));
        } else if (ending == Ending::Untroubled) {
            EXPECT_THAT(unpacked, testing::ElementsAre("LOG0002.dbf", "SDEF010102030002.dbf"));
        }
        disa.receive(deaths, second.archive);
        EXPECT_EQ(disa.answers(deaths), point.answers(deaths));
        EXPECT_EQ(disa.rows(defunciones).size(), 4U);
        // The first row that logs the package tells what it brought: two records new, one corrected.
        const table::Row received = disa.open(site::logrecepdef).read(2);
        EXPECT_EQ(received.integer(site::logrecepdef.numenvio), 2);
        EXPECT_EQ(received.integer(site::logrecepdef.nuevos), 2);
        EXPECT_EQ(received.integer(site::logrecepdef.actualizad), 1);
        return ending;
    });
}

/// The first bytes of a file as they are at this moment; fewer if it is shorter, none if it is missing.
std::string headOf(const Path& file, std::size_t size) {
    std::string head(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), std::ssize(head));
    head.resize(stream.gcount());
    return head;
}

/// The count of rows that a table's header declares on the disk at this moment.
std::uint64_t declaredCount(const Path& dbf) {
    const auto rows = table::declaredRows(headOf(dbf, 32));
    return rows ? rows->count : 0;
}

/// Whether a table's journal holds a change that has not yet taken effect, as its mark tells.
bool journalArmed(const Path& dbf) {
    return headOf(Path(dbf).replace_extension(".jnl"), 8) == "QVUNDO01";
}

/// The files that tie together the tables of a commit, in the folder at this moment.
std::vector<Path> groupFilesIn(const Path& folder) {
    std::vector<Path> groups;
    std::error_code gone; // a file that the merge removes meanwhile
    for (std::filesystem::directory_iterator entry(folder, gone), end; !gone && entry != end; entry.increment(gone))
        if (entry->path().extension() == ".grp")
            groups.push_back(entry->path());
    return groups;
}

/// Whether a commit of several tables has armed its group's file and none of their journals yet.
bool groupArmedBeforeItsJournals(const Path& folder) {
    const auto groups = groupFilesIn(folder);
    if (!std::ranges::any_of(groups, [](const Path& group) { return headOf(group, 8) == "QVGRUPO1"; }))
        return false;
    std::error_code gone;
    for (std::filesystem::directory_iterator entry(folder, gone), end; !gone && entry != end; entry.increment(gone))
        if (entry->path().extension() == ".jnl" && headOf(entry->path(), 8) == "QVUNDO01")
            return false;
    return true;
}

/// Receives the package in a second process, which SIGKILL ends as soon as `due` says so; false when it finished first.
bool killedWhen(const Office& office, const Path& archive, const std::function<bool()>& due) {
    const pid_t process = fork();
    if (process == 0) {
        int status = 0;
        try {
            const site::Site workstation(office.crutacliente(), office.crutadata());
            Reception(workstation, deaths, archive).merge();
        } catch (...) {
            status = 3;
        }
        std::_Exit(status);
    }
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0)
        if (due()) {
            kill(process, SIGKILL);
            waitpid(process, &status, 0);
        }
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status);
}

TEST(AKilledMerge, LeavesThePackageWithItsLogRowOrNothingAndCanBeRunAgain) {
    constexpr std::size_t held = 8'000, corrected = 20, brought = 8'000;
    Office point("01010203");
    tests::addInventedRecords(point, deaths, held);
    const SentPackage first = point.send(deaths);
    for (table::RecordNumber record = 1; record <= corrected; ++record)
        point.change(defunciones, record, {{defunciones.estado, "N"}, {defunciones.id22apepat, "CORREGIDO"}});
    tests::addInventedRecords(point, deaths, brought);
    const SentPackage second = point.send(deaths);
    const auto wanted = point.answers(deaths);

    Office disa;
    disa.receive(deaths, first.archive);
    const Path registerFile = disa.crutadata() / "defunciones.dbf";
    const table::Snapshot before = table::snapshotOf(disa.crutadata());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(killedWhen(disa, second.archive, [] { return false; }));
    const auto untroubled = std::chrono::steady_clock::now() - started;

    std::mt19937 random(19);
    int killed = 0;
    // At random moments of the whole reception; then, by turns, as soon as the register's new count is in its file, as
    // soon as the register's journal no longer holds its change (while a large batch rebuilds its index), and as soon
    // as the group's file is armed, before the first journal names it.
    for (int round = 0; round < 22 && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const bool aimed = round >= 10;
        const auto after =
            std::uniform_int_distribution<std::chrono::steady_clock::rep>(0, untroubled.count())(random) *
            std::chrono::steady_clock::duration(1);
        // The register's journal is disarmed among the last steps of the merge, so a watcher that the disk or a busy
        // machine holds back can see the merge end before that moment; such a try is made again, from the start.
        bool cutOff = false;
        for (int attempt = 0; attempt < (aimed ? 10 : 1) && !cutOff; ++attempt) {
            table::restore(disa.crutadata(), before);
            const auto at = std::chrono::steady_clock::now() + after;
            cutOff = killedWhen(disa, second.archive, [&] {
                if (!aimed)
                    return std::chrono::steady_clock::now() >= at;
                if (round % 3 == 0)
                    return groupArmedBeforeItsJournals(disa.crutadata());
                return declaredCount(registerFile) != held && (round % 3 == 1 || !journalArmed(registerFile));
            });
        }
        killed += cutOff;
        EXPECT_TRUE(cutOff || !aimed);
        // The next start leaves no file of the group, whatever moment the kill came at.
        site::tidyAfterCutWork(disa);
        EXPECT_THAT(groupFilesIn(disa.crutadata()), testing::IsEmpty());

        const std::size_t records = disa.open(defunciones).size(), logged = disa.open(site::logrecepdef).size();
        EXPECT_TRUE(records == held || records == held + brought) << records;
        EXPECT_EQ(records == held + brought, logged == 2) << records << " records, " << logged << " log rows";
        const std::size_t noted = disa.open(site::origendef).count([](const table::RowView& row) {
            return row.integer(site::origendef.numenvio) == 2;
        });
        EXPECT_EQ(noted, records == held ? 0 : brought + corrected);
        if (records != held) {
            EXPECT_EQ(disa.answers(deaths), wanted);
        }

        disa.receive(deaths, second.archive);
        EXPECT_EQ(disa.answers(deaths), wanted);
        // The first row that logs the package tells what it brought.
        const table::Row received = disa.open(site::logrecepdef).read(2);
        EXPECT_EQ(received.integer(site::logrecepdef.numenvio), 2);
        EXPECT_EQ(received.integer(site::logrecepdef.nuevos), brought);
        EXPECT_EQ(received.integer(site::logrecepdef.actualizad), corrected);
    }
    EXPECT_GT(killed, 14);
}

TEST_P(Interrupted, ARestoreReplacesEveryTableOrNone) {
    // The first table of a backup, the last, and two between them.
    const auto someTables = [](const Office& office) {
        return std::array{office.rows(defunciones), office.rows(logenviodef), office.rows(site::perfil),
                          office.rows(site::correladef)};
    };
    Office original;
    tests::addInventedRecords(original, deaths, 3);
    original.send(deaths);
    original.change(site::perfil, 1, {{site::perfil.nombperfil, "OTRO NOMBRE"}});
    const Path archive = backUp(original, deaths, original.folder("copias"));
    const auto restored = someTables(original);

    forEachWrite(37, [&](int write) {
        Office office;
        office.addRecord(deaths);
        const auto before = someTables(office);
        const Ending ending =
            interrupt(office, write, [&](const site::Site& workstation) { restore(workstation, deaths, archive); });

        const auto after = someTables(office);
        EXPECT_TRUE(after == restored || (after == before && !succeeded(ending)));
        EXPECT_THAT(leftAfterTheNextStart(office), testing::IsEmpty());
        return ending;
    });
}

INSTANTIATE_TEST_SUITE_P(By, Interrupted, testing::Values(Fault::Failure, Fault::Exit),
                         [](const auto& info) { return info.param == Fault::Exit ? "AKill" : "AFullDisk"; });

} // namespace
} // namespace quorvane::exchange
