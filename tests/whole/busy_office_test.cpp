// Eight processes save, modify, send and tabulate on one data directory, and are killed at random.

#include "exchange/reception.h"
#include "exchange/sending.h"
#include "registers/keeping.h"
#include "reports/tabulations/tabulate.h"
#include "support/invented_records.h"
#include "support/test_site.h"

#include <gtest/gtest.h>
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

class BusyOffice : public testing::Test {
protected:
    using Job = void (BusyOffice::*)();

    BusyOffice() { addInventedRecords(office, site::deaths, firstRecords); }

    // The jobs. Each confirms what a clerk would have been told was done.

    void save() {
        table::Row row(office.open(defunciones).read(1));
        const std::string name = "N" + std::to_string(random());
        row.set(defunciones.id22apepat, name).set(defunciones.id21nombre, name);
        if (registers::appendRecord(office, site::deaths, row) == registers::Appending::Done)
            confirm("saved", std::string(row.text(defunciones.codregistr)) + name);
    }

    /// Counts its changes in the record itself, and moves it in a tag each time.
    void modify() {
        const table::RecordNumber record = 1 + random() % firstRecords;
        if (auto lock = office.open(defunciones).lock(record)) {
            const std::string changes = std::to_string(changesOf(lock->row()) + 1);
            lock->row().set(defunciones.id23apemat, changes);
            registers::rewriteRecord(office, site::deaths, *lock);
            confirm("modified", std::to_string(record) + ":" + changes);
        }
    }

    void send() {
        const exchange::Period always{{1900, 1, 1}, {2100, 1, 1}};
        for (const auto way : {exchange::sendUnsent, exchange::resendModified}) {
            try {
                confirm("sent", way({office, site::deaths, outbox}, always).archive.string());
            } catch (const exchange::Stopped&) { // nothing is due
            }
        }
    }

    void tabulate() {
        const auto counted = reports::tabulate(
            office, {.variant = reports::variants().front(), .period = reports::Period({1900, 1, 1}, {2100, 1, 1})});
        confirm("tabulated", std::to_string(counted.table.rows().size()));
    }

    static int changesOf(const table::RowView& row) { return text::of(row, defunciones.id23apemat).toInt(); }

    void confirm(const char* what, const std::string& detail) const {
        std::ofstream(confirmations / what, std::ios::app) << detail + "\n";
    }

    [[nodiscard]] std::vector<std::string> confirmed(const char* what) const {
        std::vector<std::string> lines;
        std::ifstream file(confirmations / what);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    pid_t hire(Job job) {
        if (const pid_t worker = fork(); worker != 0)
            return worker;
        random.seed(getpid());
        try {
            for (const pid_t parent = getppid(); getppid() == parent;)
                (this->*job)();
        } catch (const std::exception& failure) {
            confirm("failed", failure.what());
        }
        _exit(1);
    }

    static void dismiss(pid_t worker) {
        kill(worker, SIGKILL);
        waitpid(worker, nullptr, 0);
    }

    [[nodiscard]] bool everyJobWasDone() const {
        return std::ranges::all_of(std::array{"saved", "modified", "sent", "tabulated"},
                                   [this](const char* what) { return confirmed(what).size() >= 5; });
    }

    void work() {
        const std::array jobs{&BusyOffice::save,   &BusyOffice::save,   &BusyOffice::save, &BusyOffice::save,
                              &BusyOffice::modify, &BusyOffice::modify, &BusyOffice::send, &BusyOffice::tabulate};
        std::array<pid_t, jobs.size()> workers{};
        std::ranges::transform(jobs, workers.begin(), [this](Job job) { return hire(job); });
        // The pauses grow, so that on a slow machine too each job is sometimes left to finish.
        for (int round = 0; (round < kills || !everyJobWasDone()) && confirmed("failed").empty(); ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % (40 + 2 * round)));
            const std::size_t victim = random() % jobs.size();
            dismiss(workers[victim]);
            workers[victim] = hire(jobs[victim]);
        }
        std::ranges::for_each(workers, dismiss);
    }

    TestSite office;
    const fs::path outbox = office.folder("envios");
    const fs::path confirmations = office.folder("confirmado");
    std::mt19937 random{1};
};

/// Each record as its number, the name that it was saved with, and how often it was changed.
std::multiset<std::string> contentsOf(const site::Site& site) {
    std::multiset<std::string> contents;
    site.open(defunciones).scan([&](const table::RowView& row) {
        contents.insert(std::string(row.text(defunciones.codregistr)) + std::string(row.text(defunciones.id21nombre)) +
                        ":" + std::string(row.text(defunciones.id23apemat)));
    });
    return contents;
}

TEST_F(BusyOffice, LosesNoConfirmedRecordRepeatsNoNumberAndPassesEverythingUp) {
    work();
    ASSERT_EQ(confirmed("failed"), std::vector<std::string>());
    for (const site::Declaration* declared : site::allTables())
        EXPECT_NO_THROW(office.open(*declared).verify()) << declared->name();

    const table::Table deaths = office.open(defunciones);
    const QStringList numbers = office.column(defunciones, defunciones.codregistr);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), deaths.size());
    for (const std::string& saved : confirmed("saved")) {
        const auto row = deaths.find(defunciones.byKey, "01000001" + saved.substr(0, 8));
        EXPECT_TRUE(row && row->text(defunciones.id22apepat) == saved.substr(8)) << saved;
    }
    const auto changes = confirmed("modified");
    EXPECT_EQ(std::set(changes.begin(), changes.end()).size(), changes.size()) << "one change undid another";
    for (const std::string& change : changes)
        EXPECT_GE(changesOf(deaths.read(std::stoul(change))), std::stoi(change.substr(change.find(':') + 1))) << change;

    // What is still due goes now. Then the packages, those of killed senders among them, must add up to the register.
    send();
    const TestSite above({.glo_ccoddisa = "01", .glo_cptodig = "02"});
    for (const fs::path& package : std::set<fs::path>(fs::directory_iterator(outbox), {}))
        if (text::fromPath(package).endsWith(".zip", Qt::CaseInsensitive))
            std::ignore = exchange::Reception(above, site::deaths, package).merge();
    EXPECT_EQ(contentsOf(above), contentsOf(office));
}

} // namespace
} // namespace quorvane::tests
