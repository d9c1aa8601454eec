#include "exchange/backup.h"
#include "exchange/restore.h"
#include "office.h"
#include "site/work_folders.h"
#include "support/invented_records.h"
#include "tests/table/support/faulty_files.h"

#include <sys/wait.h>
#include <unistd.h>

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
        EXPECT_TRUE(merged || (!logged && disa.answers(deaths) == before));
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
        return ending;
    });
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
