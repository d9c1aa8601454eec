/*
 * Copies a ready installation into a temporary folder, opens it as a configured site with a fixed
 * user and clock, and gives tests short ways to write and read its tables. Rows are built in
 * memory from column and value pairs by one helper, then appended, batched or used in an update.
 * The methods open the table anew for each call and keep no handle between calls.
 */
#include "support/test_site.h"

#include "site/numbering.h"

namespace quorvane::tests {
namespace {

// Puts the cells in their order, so a later one for the same column wins. The row is taken by
// value and the caller's stays as it was.
table::Row with(table::Row row, const Cells& cells) {
    for (const auto& [column, value] : cells)
        text::put(row, column, value);
    return row;
}

} // namespace

NewInstallation::NewInstallation() {
    std::filesystem::copy(QUORVANE_NEW_INSTALLATION, directory(), std::filesystem::copy_options::recursive);
}

std::filesystem::path NewInstallation::directory() const {
    return folder("instalacion");
}

std::filesystem::path NewInstallation::folder(const std::string& name) const {
    std::filesystem::path path = text::toPath(root_.path()) / name;
    // Does nothing when the folder is there already, so the same name can be asked for again.
    std::filesystem::create_directories(path);
    return path;
}

TestSite::TestSite() : TestSite({.glo_ccoddisa = "01", .glo_cptodig = "01", .glo_cnombredisa = "DISA ALTAVEGA"}) {}

// `NewInstallation` is the first base, so the copied files are in place before `Site` is given
// their directory.
TestSite::TestSite(const site::Identity& identity) : Site(directory(), directory()) {
    configure(identity);
    logIn({.glo_cusuario = "ADMIN", .glo_codusu = "01", .glo_cperfil = "7"});
    setToday({2024, 6, 15});
}

void TestSite::setToday(QDate day) {
    // The clock stands still: each reading gives 10:30 on that day until the next call.
    setClock([day] { return QDateTime(day, QTime(10, 30)); });
}

table::RecordNumber TestSite::add(const table::Schema& schema, const Cells& cells) {
    return open(schema).append(with(table::Row(schema), cells));
}

table::RecordNumber TestSite::addRecord(const site::Register& which, const Cells& cells) {
    const site::RecordTable& records = which.table;
    // These come from the site's identity and clock, so both must be set before a record is added.
    table::Row row = with(table::Row(records), {{records.coddisa, identity().glo_ccoddisa},
                                                {records.codred, identity().glo_ccodred},
                                                {records.codmicred, identity().glo_ccodmicrored},
                                                {records.ptodigi, identity().glo_cptodig},
                                                {records.estado, site::state::unsent},
                                                {which.keyingDate, today()},
                                                {which.fecmodreg, today()}});
    // The number is taken before the test's own cells are put, so `cells` can still replace it or
    // any other default, while the counter has moved on all the same.
    if (site::takeRecordNumber(*this, which, row) != site::Numbering::Done)
        throw std::logic_error("the counter gave no number");
    return open(records).append(with(row, cells));
}

void TestSite::change(const table::Schema& schema, table::RecordNumber record, const Cells& cells) {
    // The changed row keeps the columns that `cells` does not name. A refused update throws, so a
    // test cannot go on with the old row unawares.
    if (!open(schema).update(record, [&](table::Row& row) { row = with(row, cells); }))
        throw std::logic_error("a row of " + schema.name() + " is locked");
}

void TestSite::replaceRows(const table::Schema& schema, const std::vector<Cells>& rows) {
    // Creates the table anew under the site's data folder, then writes the rows as one batch.
    table::Batch batch = table::Table::create(crutadata(), schema).batch();
    for (const Cells& cells : rows)
        batch.append(with(table::Row(schema), cells));
    batch.commit();
}

QString TestSite::cell(const table::Schema& schema, table::RecordNumber record, const table::Column& column) const {
    return text::of(open(schema).read(record), column);
}

QStringList TestSite::column(const table::Schema& schema, const table::Column& column) const {
    QStringList cells;
    open(schema).scan([&](const table::RowView& row) { cells << text::of(row, column); });
    return cells;
}

} // namespace quorvane::tests
