#include "registers/keeping.h"

#include "site/numbering.h"
#include "site/origins.h"

namespace quorvane::registers {
namespace {

namespace state = site::state;

void sign(const site::Site& site, const site::Register& which, table::Row& row) {
    const site::User& user = site.user();
    text::put(row, which.usuario, (which == site::births ? user.glo_codusu : user.glo_cusuario).trimmed());
    text::put(row, which.fecmodreg, site.today());
}

void markAsNew(const site::Site& site, const site::Register& which, table::Row& row) {
    const site::Identity& identity = site.identity();
    text::put(row, which.table.coddisa, identity.glo_ccoddisa);
    text::put(row, which.table.codred, identity.glo_ccodred);
    text::put(row, which.table.codmicred, identity.glo_ccodmicrored);
    text::put(row, which.table.ptodigi, identity.glo_cptodig);
    row.set(which.table.estado, state::unsent);
    row.set(which.numenvio, 0);
    sign(site, which, row);
    row.copy(which.keyingDate, row, which.fecmodreg);
}

/// Only the birth register promises that a new record's form number is its own. Nobody else writes while the batch
/// lives, so the table's cursor sees what the batch would.
bool repeatsForm(const site::Register& which, const table::Table& records, const table::Row& row) {
    if (which != site::births || row.blank(which.serial))
        return false;
    table::Cursor others = records.cursor(which.bySerial);
    others.setFilter([&](const table::RowView& other) { return !isAnnulledTwin(records, which, other); });
    return others.seek(row.text(which.serial));
}

/// False, and nothing stored, when another workstation stored the form first.
bool store(const site::Register& which, table::Table& records, const table::Row& row) {
    // Inside a batch nobody else can store the form between the look and the append.
    table::Batch batch = records.batch();
    if (repeatsForm(which, records, row))
        return false;
    batch.append(row);
    batch.commit();
    return true;
}

/// What made the row fail is what the clerk must hear of, not a counter that could not be given back: its number then
/// stays a gap, as when a later one was taken.
void giveBack(const site::Site& site, const site::Register& which, const table::Row& row) noexcept {
    try {
        site::giveBackRecordNumber(site, which, row);
    } catch (const std::exception&) {
    }
}

} // namespace

Appending appendRecord(const site::Site& site, const site::Register& which, table::Row& row) {
    table::Table records = site.open(which.table);
    markAsNew(site, which, row);

    // The number is taken first: a row without one would have no identity upstream.
    const site::Numbering numbering = site::takeRecordNumber(site, which, row);
    if (numbering != site::Numbering::Done)
        return numbering == site::Numbering::CounterHeld ? Appending::CounterHeld : Appending::CounterExhausted;

    // A row that is not stored gives its number back, so that the register has no gap that nothing explains.
    bool stored = false;
    try {
        stored = store(which, records, row);
    } catch (...) {
        giveBack(site, which, row);
        throw;
    }
    if (!stored) {
        giveBack(site, which, row);
        return Appending::FormNumberTaken;
    }
    return Appending::Done;
}

void rewriteRecord(const site::Site& site, const site::Register& which, table::RowLock& lock) {
    table::Row& row = lock.row();
    sign(site, which, row);
    if (const auto was = row.text(which.table.estado); was == state::sent || was == state::resent)
        row.set(which.table.estado, state::modified);
    // First the note, which says nothing of a record whose answers are not those that it names, should the save fail.
    site::noteCorrection(site, which, row);
    lock.save();
}

namespace {

/// The other rows, neither deleted nor annulled, that have this one's key: the record's tag walks them alone.
std::vector<table::RecordNumber> twinsOf(const table::Table& records, const site::Register& which,
                                         const table::RowView& row) {
    std::vector<table::RecordNumber> twins;
    for (const table::Row& other : records.cursor(which.byKey, {.prefix = which.byKey.key().of(row)}))
        if (other.record() != row.record() && other.raw(which.table.estado) != state::annulled)
            twins.push_back(other.record());
    return twins;
}

bool wasSent(const site::Register& which, const table::RowView& row) {
    const auto now = row.text(which.table.estado);
    return now == state::sent || now == state::resent || now == state::modified;
}

} // namespace

bool isAnnulledTwin(const table::Table& records, const site::Register& which, const table::RowView& row) {
    return row.raw(which.table.estado) == state::annulled && !twinsOf(records, which, row).empty();
}

Annulment annulmentOf(const site::Site& site, const site::Register& which, const table::RowView& row) {
    const auto now = row.text(which.table.estado);
    if (now == state::annulled)
        return Annulment::AlreadyAnnulled;
    if (wasSent(which, row) && twinsOf(site.open(which.table), which, row).empty())
        return Annulment::AlreadySent;
    return Annulment::Allowed;
}

Annulment annulRecord(const site::Site& site, const site::Register& which, table::RecordNumber record) {
    table::Table records = site.open(which.table);
    auto lock = records.lock(record);
    if (!lock)
        return Annulment::HeldElsewhere;
    const Annulment annulment = annulmentOf(site, which, lock->row());
    if (annulment != Annulment::Allowed)
        return annulment;
    // Above, the number may stand for the person annulled here, brought by an earlier package. The one that keeps it
    // is then changed today, so that it travels again and takes that place however the days of the two lie.
    if (wasSent(which, lock->row())) {
        std::vector<table::RowLock> twins;
        for (const table::RecordNumber twin : twinsOf(records, which, lock->row())) {
            auto other = records.lock(twin);
            if (!other)
                return Annulment::HeldElsewhere;
            twins.push_back(std::move(*other));
        }
        for (table::RowLock& twin : twins)
            rewriteRecord(site, which, twin);
    }
    lock->row().set(which.table.estado, state::annulled);
    lock->save();
    return annulment;
}

} // namespace quorvane::registers
