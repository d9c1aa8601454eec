// Eight processes save, modify, send and tabulate births and deaths on one data directory, and are killed at random
// moments and in the middle of their writes.

#include "exchange/reception.h"
#include "exchange/sending.h"
#include "registers/keeping.h"
#include "reports/monthly_births.h"
#include "reports/tabulations/tabulate.h"
#include "support/invented_records.h"
#include "support/test_site.h"
#include "tests/table/support/faulty_files.h"
#include "tests/table/support/fixture.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

namespace quorvane::tests {
namespace {

namespace fs = std::filesystem;
using site::defunciones;

constexpr int firstRecords = 10;
constexpr int kills = 60;
/// The processes at work at any moment.
constexpr std::size_t places = 8;

/// The deaths that a tabulation counted, as its "Total" column prints them: every age group and the unstated age.
qint64 deathsIn(const reports::Tabulated& tabulated) {
    const output::WorkTable& table = tabulated.table;
    qint64 deaths = 0;
    for (std::size_t row = 0; row < table.rows().size(); ++row)
        for (const char* column : {"E_IGNORA", "E_0D_7D", "E_8D_28D", "E_29D_11M", "E_1A", "E_2A", "E_3A", "E_4A",
                                   "E_5A_9A", "E_10A_14A", "E_15A_19A", "E_20A_49A", "E_50A_64A", "E_MAS65A"})
            deaths += output::numberIn(table.at(row, column));
    return deaths;
}

reports::Tabulated tabulated(const site::Site& site) {
    return reports::tabulate(
        site, {.variant = reports::variants().front(), .period = reports::Period({1900, 1, 1}, {2100, 1, 1})});
}

/// A register as the clerks here key it: a name that a save gives, and a count of changes that each modification
/// raises, in a column of its own tag.
struct Keyed {
    const site::Register& which;
    const table::Column& name;
    const table::Column& changes;

    std::string confirmation(const char* what) const { return what + std::string(".") + which.table.name(); }
    int changesOf(const table::RowView& row) const { return text::of(row, changes).toInt(); }
};
const Keyed keyedDeaths{site::deaths, defunciones.id22apepat, defunciones.id23apemat};
const Keyed keyedBirths{site::births, site::nacidviv.a10apllptm, site::nacidviv.a10apllmtm};
const Keyed* const bothRegisters[] = {&keyedDeaths, &keyedBirths};

class BusyOffice : public testing::Test {
protected:
    using Job = void (BusyOffice::*)(const site::Site&);

    BusyOffice() {
        for (const Keyed* keyed : bothRegisters) {
            addInventedRecords(office, keyed->which, firstRecords);
            office.folder(outboxName(*keyed));
        }
    }

    const Keyed& eitherRegister() { return *bothRegisters[random() % 2]; }

    // The jobs, each done by a clerk of the office. Each confirms what the clerk would have been told was done.

    void save(const site::Site& clerk) { saveIn(clerk, eitherRegister()); }

    /// A birth takes the form after the highest one stored, as does any other clerk keying one just then: only one of
    /// them may store it.
    void saveIn(const site::Site& clerk, const Keyed& keyed) {
        const table::Table records = clerk.open(keyed.which.table);
        table::Row row(records.read(1));
        const std::string name = "N" + std::to_string(random());
        row.set(keyed.name, name).set(keyed.changes, "0");
        if (keyed.which == site::births) {
            table::Cursor highest = records.cursor(keyed.which.bySerial, {.descending = true});
            const qint64 next = highest.first() ? text::of(*highest, keyed.which.serial).toLongLong() + 1 : 1;
            text::put(row, keyed.which.serial, QString::number(next).rightJustified(9, '0'));
        }
        if (registers::appendRecord(clerk, keyed.which, row) == registers::Appending::Done)
            confirm(keyed.confirmation("saved"), std::string(row.text(keyed.which.codregistr)) + name);
    }

    /// Counts its changes in the record itself, and moves it in a tag each time.
    void modify(const site::Site& clerk) {
        const Keyed& keyed = eitherRegister();
        const table::RecordNumber record = 1 + random() % firstRecords;
        if (auto lock = clerk.open(keyed.which.table).lock(record)) {
            const std::string changes = std::to_string(keyed.changesOf(lock->row()) + 1);
            lock->row().set(keyed.changes, changes);
            registers::rewriteRecord(clerk, keyed.which, *lock);
            confirm(keyed.confirmation("modified"), std::to_string(record) + ":" + changes);
        }
    }

    /// Two of them at once find the work area taken, which stops one. While the savers keep taking numbers, the
    /// counter may stay held too long for the package to take its own; that clerk is told so, and tries again.
    void send(const site::Site& clerk) {
        const exchange::Period always{{1900, 1, 1}, {2100, 1, 1}};
        for (const Keyed* keyed : bothRegisters)
            for (const auto way : {exchange::sendUnsent, exchange::resendModified}) {
                try {
                    confirm("sent", way({clerk, keyed->which, outboxOf(*keyed)}, always).archive.string());
                } catch (const exchange::Stopped&) { // nothing is due, or the other sender is at work
                } catch (const table::Error& refused) {
                    if (refused.kind() != table::Error::Kind::InUse)
                        throw;
                }
            }
    }

    /// The births are only counted, for what a count leaves behind in the data directory.
    void tabulate(const site::Site& clerk) {
        confirm("tabulated", std::to_string(deathsIn(tabulated(clerk))));
        std::ignore = reports::countMonthlyBirths(clerk, reports::BirthsBy::Facility, 2024);
    }

    static std::string outboxName(const Keyed& keyed) { return "envios-" + keyed.which.table.name(); }
    fs::path outboxOf(const Keyed& keyed) const { return office.folder(outboxName(keyed)); }

    void confirm(const std::string& what, const std::string& detail) const {
        std::ofstream(confirmations / what, std::ios::app) << detail + "\n";
    }

    [[nodiscard]] std::vector<std::string> confirmed(const std::string& what) const {
        std::vector<std::string> lines;
        std::ifstream file(confirmations / what);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    /// A process that does the job over and over until it is killed: by the test at a random moment, or by itself in
    /// the middle of a random write of its own, half of whose bytes it leaves on the disk.
    pid_t hire(Job job) {
        if (const pid_t worker = fork(); worker != 0)
            return worker;
        random.seed(getpid());
        table::FaultyFiles files;
        // A tabulation writes only its work table, and so has to be cut off sooner to be cut off at all.
        const int lastWrite = job == &BusyOffice::tabulate ? 10 : 400;
        files.plan(table::FaultyFiles::Fault::Exit, 1 + static_cast<int>(random() % lastWrite));
        site::Site clerk(office.crutacliente(), office.crutadata(), files);
        clerk.logIn(office.user());
        clerk.setClock([now = office.now()] { return now; });
        try {
            for (const pid_t parent = getppid(); getppid() == parent;)
                (this->*job)(clerk);
        } catch (const std::exception& failure) {
            confirm("failed", failure.what());
        }
        _exit(0); // the test is over, or the failure is told
    }

    /// Whether the worker has ended; one that ended by a crash, an abort or a sanitizer's finding failed.
    bool ended(pid_t worker, int waiting, std::size_t slot) {
        int status = 0;
        if (waitpid(worker, &status, waiting) != worker)
            return false;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            ++killedByTheTest;
        else if (WIFEXITED(status) && WEXITSTATUS(status) == table::FaultyFiles::exitStatus)
            ++killedInAWrite.at(slot);
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            confirm("failed", "a worker ended with status " + std::to_string(status));
        return true;
    }

    void dismiss(pid_t worker, std::size_t slot) {
        kill(worker, SIGKILL);
        ended(worker, 0, slot);
    }

    /// Each job done a few times, and each place of work cut off in a write at least once.
    [[nodiscard]] bool everyJobWasDone() const {
        return std::ranges::all_of(std::array{"saved.defunciones", "saved.nacidviv", "modified.defunciones",
                                              "modified.nacidviv", "sent", "tabulated"},
                                   [this](const char* what) { return confirmed(what).size() >= 5; }) &&
               std::ranges::all_of(killedInAWrite, [](int kills) { return kills > 0; });
    }

    void work() {
        const std::array<Job, places> jobs{&BusyOffice::save,   &BusyOffice::save,    &BusyOffice::save,
                                           &BusyOffice::modify, &BusyOffice::modify,  &BusyOffice::send,
                                           &BusyOffice::send,   &BusyOffice::tabulate};
        std::array<pid_t, places> workers{};
        std::ranges::transform(jobs, workers.begin(), [this](Job job) { return hire(job); });
        // The pauses grow, so that on a slow machine too each job is sometimes left to finish.
        // A job that never gets done, or writes past the files that cut it off, fails the test instead of holding it.
        for (int round = 0;
             (round < kills || (!everyJobWasDone() && round < 10 * kills)) && confirmed("failed").empty(); ++round) {
            // Meanwhile each worker that ended in a write of its own is followed at once by another.
            const auto pause =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % (40 + 2 * round));
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                for (std::size_t each = 0; each < jobs.size(); ++each)
                    if (ended(workers[each], WNOHANG, each))
                        workers[each] = hire(jobs[each]);
            } while (std::chrono::steady_clock::now() < pause);
            const std::size_t victim = random() % jobs.size();
            dismiss(workers[victim], victim);
            workers[victim] = hire(jobs[victim]);
        }
        for (std::size_t each = 0; each < jobs.size(); ++each)
            dismiss(workers[each], each);
    }

    TestSite office;
    const fs::path confirmations = office.folder("confirmado");
    std::mt19937 random{1};
    int killedByTheTest = 0;
    std::array<int, places> killedInAWrite{};
};

/// Each record as its number, the name that it was saved with, and how often it was changed.
std::multiset<std::string> recordsOf(const site::Site& site, const Keyed& keyed) {
    std::multiset<std::string> contents;
    site.open(keyed.which.table).scan([&](const table::RowView& row) {
        contents.insert(std::string(row.text(keyed.which.codregistr)) + std::string(row.text(keyed.name)) + ":" +
                        std::string(row.text(keyed.changes)));
    });
    return contents;
}

/// The table is sound, and each of its tags holds every row, deleted ones too, in the order of its key.
void expectTagsAgree(const table::Table& table) {
    EXPECT_NO_THROW(table.verify());
    if (!table.tags().empty())
        table::expectSoundIndex(table);
}

void expectEveryTagAgrees(const site::Site& site) {
    for (const site::Declaration* declared : site::allTables()) {
        SCOPED_TRACE(declared->name());
        expectTagsAgree(site.open(*declared));
    }
}

template <typename Lines>
bool repeatsNone(const Lines& lines) {
    return std::set(lines.begin(), lines.end()).size() == static_cast<std::size_t>(lines.size());
}

TEST_F(BusyOffice, LosesNoConfirmedRecordRepeatsNoNumberAndPassesEverythingUp) {
    work();
    ASSERT_EQ(confirmed("failed"), std::vector<std::string>());
    // Each job's writes pass through the files that end it, and so each job was cut off in some of them.
    EXPECT_TRUE(everyJobWasDone());
    EXPECT_GT(killedByTheTest, 0);
    EXPECT_THAT(killedInAWrite, testing::Each(testing::Gt(0)));
    // The work tables that the counts left behind, whole, though some runs were cut off while writing them.
    for (const char* workTable : {"Lista667.dbf", "tempdist.dbf"}) {
        SCOPED_TRACE(workTable);
        const fs::path left = office.crutadata() / workTable;
        ASSERT_TRUE(fs::exists(left));
        expectTagsAgree(table::Table::open(left));
    }

    for (const Keyed* keyed : bothRegisters) {
        const site::Register& which = keyed->which;
        SCOPED_TRACE(which.table.name());
        // Whatever the kills interrupted, the next save takes a number of its own.
        const std::size_t savedBefore = confirmed(keyed->confirmation("saved")).size();
        saveIn(office, *keyed);
        ASSERT_EQ(confirmed(keyed->confirmation("saved")).size(), savedBefore + 1) << "a killed clerk held the counter";

        const table::Table records = office.open(which.table);
        EXPECT_TRUE(repeatsNone(office.column(which.table, which.codregistr)));
        const std::size_t numberWidth = which.codregistr.width();
        for (const std::string& saved : confirmed(keyed->confirmation("saved"))) {
            const auto row = records.find(which.byKey, "01000001" + saved.substr(0, numberWidth));
            EXPECT_TRUE(row && row->text(keyed->name) == saved.substr(numberWidth)) << saved;
        }
        const auto changes = confirmed(keyed->confirmation("modified"));
        EXPECT_TRUE(repeatsNone(changes)) << "one change undid another";
        for (const std::string& change : changes)
            EXPECT_GE(keyed->changesOf(records.read(std::stoul(change))),
                      std::stoi(change.substr(change.find(':') + 1)))
                << change;
    }
    QStringList forms = office.column(site::nacidviv, site::nacidviv.numformat);
    forms.removeAll(QString());
    EXPECT_TRUE(repeatsNone(forms)) << "two clerks stored one birth form";
    expectEveryTagAgrees(office);

    // No record was ever lost from a tabulation, nor counted twice in one.
    const reports::Tabulated here = tabulated(office);
    const qint64 total = deathsIn(here);
    EXPECT_EQ(total, static_cast<qint64>(office.open(defunciones).count()));
    for (const std::string& counted : confirmed("tabulated"))
        EXPECT_TRUE(std::stoll(counted) >= firstRecords && std::stoll(counted) <= total) << counted;

    // What is still due goes now. Then the packages, those of killed senders among them, must add up to the registers:
    // each one whole, under a number of its own, and the figures drawn from them those drawn here.
    send(office);
    for (const std::string& archive : confirmed("sent"))
        EXPECT_TRUE(fs::exists(archive)) << archive;
    const TestSite above({.glo_ccoddisa = "01", .glo_cptodig = "02"});
    for (const Keyed* keyed : bothRegisters) {
        const site::SendLog& log = keyed->which.sendLog;
        EXPECT_TRUE(repeatsNone(office.column(log, log.numenvio))) << log.name();
        for (const fs::path& package : std::set<fs::path>(fs::directory_iterator(outboxOf(*keyed)), {}))
            if (text::fromPath(package).endsWith(".zip", Qt::CaseInsensitive)) {
                const exchange::Reception reception(above, keyed->which, package);
                EXPECT_EQ(static_cast<qint64>(reception.merge().total()), reception.announced()) << package;
            }
        EXPECT_EQ(recordsOf(above, *keyed), recordsOf(office, *keyed)) << keyed->which.table.name();
    }
    EXPECT_EQ(tabulated(above).table.rows(), here.table.rows());
    expectEveryTagAgrees(above);
}

} // namespace
} // namespace quorvane::tests
