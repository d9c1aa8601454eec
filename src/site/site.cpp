/*
 * Ties a workstation to one data directory: tables are opened there through one file system, and
 * the identity is read at construction and kept in memory. Single-row tables are read through
 * onlyRow and changed through lockOnlyRow, as configure does before it refreshes the kept
 * identity.
 */
#include "site/site.h"

#include "site/only_row.h"
#include "table/file_names.h"

namespace quorvane::site {
namespace {

// One list of these pairs serves both reading and storing, so a field added to it is handled in
// both directions.
struct IdentityCell {
    QString Identity::*member;
    const table::Column& column;
};

constexpr IdentityCell identityCells[] = {
    {&Identity::glo_ccoddisa, parametro.cdisa},         {&Identity::glo_ccodred, parametro.cred},
    {&Identity::glo_ccodmicrored, parametro.cmred},     {&Identity::glo_cptodig, parametro.ptodig},
    {&Identity::glo_cnombredisa, parametro.nombredisa}, {&Identity::glo_cnombrered, parametro.nombrered},
};

Identity identityIn(const table::RowView& parameters) {
    Identity identity;
    for (const auto& [member, column] : identityCells)
        identity.*member = text::trimmed(parameters, column);
    return identity;
}

} // namespace

// The identity comes last because onlyRow already needs data_ and files_; an empty `parametro`
// makes construction fail.
Site::Site(Path installation, Path data, table::FileSystem& files)
    : installation_(std::move(installation)), data_(std::move(data)), files_(&files),
      identity_(identityIn(onlyRow(parametro))) {}

Site::Path Site::crutarece() const {
    return table::resolveCase(data_ / "Recep");
}

Site::Path Site::crutaback() const {
    return table::resolveCase(data_ / "Backup");
}

table::Table Site::open(const table::Schema& declared) const {
    return table::Table::open(data_, declared, *files_);
}

table::Table Site::openMade(const table::Schema& declared) const {
    try {
        return open(declared);
    } catch (const table::Error& error) {
        // Creation is tried only when the table's own file is absent under any casing; a Missing
        // error with that file present goes on to the caller.
        if (error.kind() != table::Error::Kind::Missing || table::existsIgnoringCase(data_ / declared.file()))
            throw;
    }
    return table::Table::create(data_, declared, *files_);
}

std::optional<table::Table> Site::openExclusive(const table::Schema& declared) const {
    return table::Table::openExclusive(data_, declared, *files_);
}

table::Row Site::onlyRow(const table::Schema& declared) const {
    return onlyRowOf(open(declared));
}

std::optional<table::RowLock> Site::lockOnlyRow(const table::Schema& declared) const {
    table::Table table = open(declared);
    return table.lock(onlyRowOf(table).record());
}

void Site::configure(const Identity& identity) {
    auto parameters = lockOnlyRow(parametro);
    if (!parameters)
        throw table::Error(table::Error::Kind::InUse, data_ / parametro.file());
    for (const auto& [member, column] : identityCells)
        text::put(parameters->row(), column, identity.*member);
    parameters->save();
    // Read back from the row, so that memory holds the trimmed cells; a save that throws leaves
    // the old identity in place.
    identity_ = identityIn(parameters->row());
}

} // namespace quorvane::site
