/*
 * Drives sending and reception for the tests, with an office being a test site that has a key.
 * Packages go out through a dispatch into the office's `salida` folder and come in through a
 * Reception over the archive. The free functions pack and inspect archives with outside programs,
 * or compare an office's files before and after a step.
 */
#include "office.h"

#include "registers/keeping.h"

#include <QDir>
#include <QProcess>

namespace quorvane::exchange {

Office::Office(const QString& key)
    : TestSite({.glo_ccoddisa = key.mid(0, 2),
                .glo_ccodred = key.mid(2, 2),
                .glo_ccodmicrored = key.mid(4, 2),
                .glo_cptodig = key.mid(6, 2)}) {}

Dispatch Office::dispatch(const site::Register& which, Progress progress) const {
    return {*this, which, folder("salida"), std::move(progress)};
}

// The period comes from the unsent records themselves, so a caller need not choose dates.
SentPackage Office::send(const site::Register& which, Progress progress) const {
    return sendUnsent(dispatch(which, std::move(progress)), select(open(which.table), unsentRecords(which)).period);
}

SentPackage Office::sendModified(const site::Register& which) const {
    return resendModified(dispatch(which), select(open(which.table), modifiedRecords(which)).period);
}

MergeCounts Office::receive(const site::Register& which, const Path& archive) const {
    return Reception(*this, which, archive).merge();
}

// The survey has to come before the merge, which changes the records it compares with. A package
// of this site's own codes stops earlier, with no survey taken and `merged` empty.
Office::Received Office::receiveByDefault(const site::Register& which, const Path& archive) const {
    const exchange::Reception reception(*this, which, archive);
    Received received{.askedAsOurOwn = reception.fromThisSite()};
    if (received.askedAsOurOwn)
        return received;
    received.survey = reception.survey();
    received.merged = reception.merge({}, Corrections::Kept);
    return received;
}

// ASSERT_TRUE leaves this function alone, so after a failed lock the calling test goes on with the
// record unchanged. The lock is held until the rewrite is done.
void Office::correct(const site::Register& which, table::RecordNumber record, const QString& serial) {
    auto lock = open(which.table).lock(record);
    ASSERT_TRUE(lock);
    text::put(lock->row(), which.serial, serial);
    registers::rewriteRecord(*this, which, *lock);
}

// Reading by key makes two offices comparable even when their records arrived in a different
// order.
std::vector<std::string> Office::answers(const site::Register& which) const {
    std::vector<std::string> all;
    for (table::Row row : open(which.table).cursor(which.byKey))
        all.emplace_back(row.clear(which.table.estado).clear(which.numenvio).bytes());
    return all;
}

std::vector<std::string> Office::rows(const table::Schema& declared) const {
    const table::Table table = open(declared);
    table.verify();
    std::vector<std::string> all;
    table.scan([&](const table::RowView& row) {
        std::string& cells = all.emplace_back();
        for (const table::Column& column : declared.columns())
            cells.append(row.text(column)).append("|");
    });
    return all;
}

// Waits without a time limit. A program that cannot start fails the expectation just as a non-zero
// exit does, and the output is returned either way.
QString runIn(const Path& folder, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(text::fromPath(folder));
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The old archive goes first because `zip` would add to it and keep its former entries. `archive`
// should be absolute, since the program runs inside `folder`.
void zipFolder(const Path& folder, const Path& archive, const QStringList& options) {
    std::filesystem::remove(archive);
    runIn(folder, "zip", options + QStringList{"-qry", text::fromPath(archive), "."});
}

void unzipInto(const Path& folder, const Path& archive) {
    runIn(folder, "unzip", {"-qo", text::fromPath(archive)});
}

QStringList entriesOf(const Path& archive) {
    return runIn(archive.parent_path(), "unzip", {"-Z1", text::fromPath(archive)}).split('\n', Qt::SkipEmptyParts);
}

QStringList filesIn(const Path& folder) {
    return QDir(text::fromPath(folder)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

testing::Matcher<std::function<void()>> refusedWith(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

// The report with nothing done yet goes through: 0 done returns true, 1 done returns false and
// cancels.
Progress cancelAt(Stage stage) {
    return [stage](Stage reached, std::uint64_t done, std::uint64_t) { return reached != stage || done == 0; };
}

std::string personOf(const site::Register& which, const table::RowView& row) {
    const bool birth = which == site::births;
    const auto cell = [&](const table::Column& column) { return text::of(row, column).toStdString(); };
    return (birth ? "madre " : "") + cell(which.firstSurname) + " " + cell(which.secondSurname) + " " +
           cell(which.givenNames) + (birth ? ", nacimiento del " : ", defunción del ") +
           text::dateOf(row, which.eventDate).toString("dd/MM/yyyy").toStdString();
}

table::Snapshot tablesOf(const Office& office) {
    table::Snapshot tables = table::snapshotOf(office.crutadata());
    const Path recep = office.crutarece().lexically_relative(office.crutadata());
    // Comparing the first component leaves out everything below Recep, subfolders included, as
    // long as that folder lies directly in the data folder.
    std::erase_if(tables, [&](const auto& file) { return *file.first.begin() == recep || file.first == "flujo.lck"; });
    return tables;
}

std::vector<Path> changedSince(const table::Snapshot& before, const table::Snapshot& now) {
    std::vector<Path> changed;
    for (const auto& [file, bytes] : now)
        if (const auto earlier = before.find(file); earlier == before.end() || earlier->second != bytes)
            changed.push_back(file);
    // The first pass cannot see files that have vanished, so this one adds them after the new and
    // altered ones.
    for (const auto& [file, bytes] : before)
        if (!now.contains(file))
            changed.push_back(file);
    return changed;
}

} // namespace quorvane::exchange
