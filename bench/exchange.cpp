/*
 * Measures the exchange of register packages, and the backup, against plain tools: zip, unzip and
 * SQLite. Each benchmark builds its installations under the benchmark's directory, brings the
 * records into a starting state and hands two sides to Bench::compare. Merging and sending change
 * the very data they work on, so their prepare steps restore that state before each run.
 * loadYardstick copies the register into SQLite once it has reached the starting state, so that
 * both sides begin alike. Receiving and backing up give no result, so for them only the times are
 * compared.
 */
#include "bench/harness/installation.h"
#include "bench/harness/sqlite.h"
#include "exchange/backup.h"
#include "exchange/reception.h"
#include "exchange/sending.h"
#include "support/invented_records.h"

#include <QProcess>

#include <unistd.h>

namespace quorvane::bench {
namespace {

namespace fs = std::filesystem;
using site::deaths, site::defunciones;

constexpr int runs = 3;
const exchange::Period always{{1900, 1, 1}, {2100, 1, 1}};

// Stores the files without their directories (-j). An existing archive would be added to, not
// replaced, so callers remove the old one before each run. A non-zero exit of zip throws.
void zip(const fs::path& archive, const std::vector<fs::path>& files) {
    QStringList arguments{"-5", "-q", "-j", text::fromPath(archive)};
    for (const fs::path& file : files)
        arguments << text::fromPath(file);
    if (QProcess::execute("zip", arguments) != 0)
        throw std::runtime_error("zip failed");
}

/// Changes the records after the first `skipped`, up to `last`.
void changeRecords(const site::Site& site, std::size_t skipped, std::size_t last,
                   const std::function<void(table::Row&)>& change) {
    // Record numbers count from 1: skipped = 900 and last = 1000 change records 901 to 1000. One
    // batch holds the changes, and its commit is reached only if no record was locked.
    table::Batch batch = site.open(defunciones).batch();
    for (auto record = static_cast<table::RecordNumber>(skipped + 1); record <= last; ++record) {
        table::Row row = batch.read(record);
        change(row);
        if (!batch.rewrite(record, row))
            throw std::runtime_error("a record is locked");
    }
    batch.commit();
}

/// Gives a function that puts the files back as they are now, already on the disk.
std::function<void()> remember(const std::vector<fs::path>& files) {
    // The copies are made at once, by the call itself, and copy_file refuses to overwrite here, so
    // a file can be remembered once in a directory.
    for (const fs::path& file : files)
        fs::copy_file(file, fs::path(file) += ".kept");
    // Holds its own copy of the list, since the callers pass a temporary that is gone before the
    // first run.
    return [files] {
        for (const fs::path& file : files)
            fs::copy_file(fs::path(file) += ".kept", file, fs::copy_options::overwrite_existing);
        // Waits for the restored files to reach the disk, so that their writing is not charged to
        // the timed run that follows.
        sync();
    };
}

/// The register in SQLite, with the same seven indexes. An upsert needs that of the key to be unique.
void loadYardstick(const fs::path& file, const site::Site& site) {
    Sqlite sqlite(file);
    sqlite.load("deaths", site.open(defunciones));
    // createIndexes makes plain indexes, so the key's tag is taken out of the list and its index
    // is written by hand below, as a unique one. The rows are already loaded by then.
    std::vector<table::Tag> tags = defunciones.tags();
    std::erase(tags, defunciones.byKey);
    sqlite.createIndexes("deaths", tags);
    sqlite.execute("create unique index deaths_key on deaths (coddisa, codred, codmicred, ptodigi, codregistr)");
}

// Inserts the package's rows, and where the key is already there overwrites every column with the
// arriving value, as in `estado = excluded.estado`. A single transaction covers the whole package,
// so the cost of a durable commit is paid once. Opening and closing the database fall within the
// timed run.
void upsert(const fs::path& file, const table::Table& package) {
    std::string assignments;
    for (const table::Column& column : defunciones.columns())
        assignments.append(assignments.empty() ? "" : ", ")
            .append(column.name())
            .append(" = excluded.")
            .append(column.name());
    Sqlite sqlite(file);
    sqlite.execute("begin");
    Statement statement =
        sqlite.prepare(Sqlite::insertInto("deaths", defunciones) + " on conflict do update set " + assignments);
    package.scan([&](const table::RowView& row) { statement.bind(row).step(); });
    sqlite.execute("commit");
}

// Ours is all that "Procesar Envio" does: the look for what a clerk would be asked, the merge, with its notes of which
// package brought each record, and the log.
void merge(const Bench& bench) {
    // With 1,000,000 rows, half is 50,000: the receiving register starts with 950,000 and a first
    // package brings the other 50,000. The measured package then holds those 50,000 again,
    // changed, and 50,000 new ones, so the merge both updates and inserts.
    const std::size_t half = bench.rows() / 20;
    const site::Site disa = installationWith({bench.directory(), bench.rows() - half}, deaths);
    // installationWith uses the same folder name each time, so the second installation needs a
    // parent directory of its own.
    fs::create_directory(bench.directory() / "punto");
    site::Site point = installationWith({bench.directory() / "punto", 0}, deaths);
    // Replaces the codes that installationWith gave. The sender must differ from the receiver,
    // because the run below skips the merge when fromThisSite() is true.
    point.configure({.glo_ccoddisa = "02", .glo_cptodig = "01"});
    const auto send = [&] { return exchange::sendUnsent({point, deaths}, always); };
    tests::addInventedRecords(point, deaths, half);
    exchange::Reception(disa, deaths, send().archive).merge();
    // Marks the records already sent as unsent again, with a new cause and today's modification
    // date, so that the next package carries them as corrections.
    changeRecords(point, 0, half, [&](table::Row& row) {
        text::put(row.set(defunciones.estado, "N").set(defunciones.cd63caubas, "R99"), deaths.fecmodreg, point.today());
    });
    tests::addInventedRecords(point, deaths, half);
    const exchange::SentPackage package = send();

    const fs::path database = bench.directory() / "yardstick.db";
    loadYardstick(database, disa);
    // Made once, outside the timing. It has to come before the next line, since it unpacks the
    // package's data table that the yardstick reads from crutarece().
    const exchange::Reception reception(disa, deaths, package.archive);
    const auto arrived = table::Table::open(disa.crutarece() / text::toPath(package.name.dataTable()));
    // The measured package is the second that the point sends, hence 2. The result adds these
    // records to the size of the register, so a record that was not updated and one that was not
    // inserted both show.
    const auto ofPackage = [](const table::RowView& row) { return row.integer(defunciones.numenvio) == 2; };
    bench.compare(
        "merge",
        {.prepare = remember({disa.crutadata() / "defunciones.dbf", disa.crutadata() / "defunciones.cdx",
                              disa.crutadata() / "origendef.dbf", disa.crutadata() / "origendef.cdx"}),
         .run =
             [&] {
                 // The questions a clerk would face are part of the timed work. Should either of
                 // them stop the merge, the register stays as it was, and the results then differ
                 // from the yardstick's.
                 if (!reception.fromThisSite() && reception.survey().correctedHere == 0)
                     reception.merge();
             },
         .result = [&] { return disa.open(defunciones).count(ofPackage) + disa.open(defunciones).size(); }},
        {.prepare = remember({database}),
         .run = [&] { upsert(database, arrived); },
         .result = [&] { return Sqlite(database).integer("select total(numenvio = 2) + count(*) from deaths"); }},
        runs);
}

// Ours is all that "Iniciar Proceso" does with a package of a whole register: unpack it, check each row as it comes and
// find any record that it holds twice.
void receive(const Bench& bench) {
    const site::Site point = installationWith(bench, deaths);
    // No record has been sent yet and the period is the widest, so the package holds the whole
    // register.
    const fs::path archive = exchange::sendUnsent({point, deaths}, always).archive;
    fs::create_directory(bench.directory() / "oficina");
    const site::Site office = installationWith({bench.directory() / "oficina", 0}, deaths);
    const fs::path unzipped = bench.directory() / "yardstick";
    bench.compare(
        "receive", {.run = [&] { const exchange::Reception reception(office, deaths, archive); }},
        {.prepare = [&] { fs::remove_all(unzipped), fs::create_directory(unzipped); },
         .run =
             [&] {
                 if (QProcess::execute("unzip", {"-qo", text::fromPath(archive), "-d", text::fromPath(unzipped)}) != 0)
                     throw std::runtime_error("unzip failed");
             }},
        runs);
}

void send(const Bench& bench) {
    const site::Site site = installationWith(bench, deaths);
    // With 1,000,000 rows, the first 900,000 are marked as sent and the last 100,000 remain to be
    // sent.
    const std::size_t earlier = bench.rows() - bench.rows() / 10;
    changeRecords(site, 0, earlier, [](table::Row& row) { row.set(defunciones.estado, "E"); });
    const fs::path database = bench.directory() / "yardstick.db";
    loadYardstick(database, site);
    // The period that the unsent records span. Our side sends by it, and the yardstick uses its
    // first day as the lower bound.
    const exchange::Period due = exchange::select(site.open(defunciones), exchange::unsentRecords(deaths)).period;

    std::optional<exchange::SentPackage> package;
    // Undoes the marks of the previous send, so that each run finds the same last tenth due.
    const auto unmark = [&] {
        changeRecords(site, earlier, bench.rows(),
                      [](table::Row& row) { row.set(defunciones.estado, "N").clear(defunciones.numenvio); });
        sync();
    };
    Sqlite sqlite(database);
    const fs::path archive = bench.directory() / "yardstick.zip";
    const auto unmarkTheirs = [&] {
        sqlite.execute("update deaths set estado = 'N', numenvio = 0 where numenvio = 1");
        fs::remove(archive);
    };
    const auto zipAndMark = [&] {
        // Relies on our side having run first in the round, as compare does: that run sets
        // `package` and writes the table that is zipped here.
        zip(archive, {site.crutarece() / text::toPath(package->name.dataTable())});
        sqlite.execute("update deaths set estado = 'E', numenvio = 1 where estado = 'N' and fecregistr >= '" +
                       due.first.toString("yyyyMMdd").toStdString() + "'");
    };
    // changes() counts the rows of the connection's latest update, so it must be read after
    // zipAndMark and before the next unmarkTheirs runs. compare asks for the results right after
    // the yardstick's run.
    bench.compare(
        "send",
        {.prepare = unmark,
         .run =
             [&] {
                 package = exchange::sendUnsent({site, deaths}, due);
             },
         .result = [&] { return package->records - package->stillDue; }},
        {.prepare = unmarkTheirs, .run = zipAndMark, .result = [&] { return sqlite.integer("select changes()"); }},
        runs);
}

void backup(const Bench& bench) {
    const site::Site site = installationWith(bench, deaths);
    std::vector<fs::path> files;
    // Takes the list from the backup itself, so that zip is given the files of the same tables.
    for (const site::Declaration* declared : exchange::backupTables(deaths))
        files.push_back(site.crutadata() / declared->file());
    const fs::path archive = bench.directory() / "yardstick.zip";
    bench.compare("backup", {.run = [&] { exchange::backUp(site, deaths, bench.directory()); }},
                  {.prepare = [&] { fs::remove(archive); }, .run = [&] { zip(archive, files); }}, runs);
}

const Benchmark merging("merge", merge);
const Benchmark receiving("receive", receive);
const Benchmark sending("send", send);
const Benchmark backingUp("backup", backup);

} // namespace
} // namespace quorvane::bench
