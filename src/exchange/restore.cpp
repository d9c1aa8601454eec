/*
 * Replaces a register's tables with those of a backup archive, in a single commit at the end.
 * restore takes hold of the tables, unpacks the archive into the work area, and has stage fill a
 * fresh table from each unpacked one. On the way, rows of the counter table and of perfil pass
 * through a Keep function, which merges in what the present table must not lose. An exception at
 * an earlier point leaves before the commit is reached.
 */
#include "exchange/restore.h"

#include "exchange/arrived_table.h"
#include "exchange/backup.h"
#include "exchange/scratch_file.h"
#include "exchange/work_area.h"
#include "exchange/zip/reader.h"
#include "site/only_row.h"
#include "table/replacement.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

/// Carries into a row from the archive what the table as it stands must not lose.
using Keep = void (*)(table::Row& archived, const table::Table& present);

// Compares column by column, so one row can mix both sources: archived counts of 120 and 40
// against present ones of 150 and 30 give 150 and 40.
void keepGreaterCounts(table::Row& archived, const table::Table& present) {
    const table::Row counters = site::onlyRowOf(present);
    for (const table::Column& counter : archived.layout().columns())
        archived.set(counter, std::max(archived.integer(counter), counters.integer(counter)));
}

/// No backup holds a memo file.
void keepDescription(table::Row& archived, const table::Table& present) {
    if (const auto profile = present.find(site::perfil.byCode, archived.raw(site::perfil.codperfil)))
        archived.copy(site::perfil.descperfil, *profile);
}

// Declarations are told apart by address, so they must be the site's own objects and not copies.
// Null means that the rows go in as they were archived.
Keep keepFor(const site::Register& which, const site::Declaration& declared) {
    if (&declared == &which.counter)
        return keepGreaterCounts;
    return &declared == &site::perfil ? keepDescription : nullptr;
}

// Works on a copy of the archived row. Errors other than damage, such as a failed read, still stop
// the restore.
table::Row withKept(const table::RowView& archived, const table::Table& present, Keep keep) {
    table::Row row(archived);
    try {
        keep(row, present);
    } catch (const table::Error& error) {
        // Damage is what a restore is for: the archived value is then all there is.
        if (error.kind() != table::Error::Kind::Damaged)
            throw;
    }
    return row;
}

void stage(table::Replacement& replacement, const site::Register& which, const site::Declaration& declared,
           const ArrivedTable& arrived, const Progress& progress) {
    const Keep keep = keepFor(which, declared);
    // Null also when the replacement has no present table to offer; the rows then go in unmerged.
    const table::Table* present = keep ? replacement.present(declared) : nullptr;
    table::Table& fresh = replacement.fresh(declared);
    auto batch = fresh.batch();
    arrived.scan(progress, Stage::Indexing, [&](const table::RowView& row) {
        if (present)
            batch.append(withKept(row, *present, keep));
        else
            batch.append(row);
    });
    batch.commit();
    // The counters are read through onlyRowOf, which needs a row to be there. The check comes
    // before the replacement commits, so an empty table does not take the place of the present
    // one.
    if (&declared == &which.counter && fresh.size() == 0)
        arrived.refuse("no tiene ninguna fila");
}

std::vector<const site::Declaration*> tablesIn(const ZipReader& archive, const site::Register& which) {
    auto tables = backupTables(which);
    // A deaths backup may also carry the schooling codes of births.
    if (which == site::deaths && archive.holds(site::nivinstruccion.file().string()))
        tables.push_back(&site::nivinstruccion);
    return tables;
}

} // namespace

void restore(const site::Site& site, const site::Register& which, const std::filesystem::path& archive,
             const Progress& progress) {
    const WorkArea area(site);
    ZipReader reader(archive, site.files());
    const auto tables = tablesIn(reader, which);

    table::Replacement replacement(site.crutadata(), site.files());
    std::vector<std::filesystem::path> unpacked;
    // The holds come before the unpacking, so that a table in use ends the work before time and
    // disk are spent on the archive.
    for (const site::Declaration* declared : tables) {
        if (!replacement.take(*declared))
            throw table::Error(table::Error::Kind::InUse, site.crutadata() / declared->file());
        unpacked.push_back(area.recep() / declared->file());
    }

    reader.extractTables(unpacked, progress);
    try {
        for (const site::Declaration* declared : tables) {
            const auto file = area.recep() / declared->file();
            stage(replacement, which, *declared, {file, *declared, ArrivedTable::Columns::Same, site.files()},
                  progress);
            // The ArrivedTable was a temporary of the call above and is gone by now. Removing its
            // file at once keeps the unpacked copies from piling up beside the fresh tables.
            site.files().remove(file);
        }
    } catch (...) {
        removeUnpacked(site.files(), unpacked);
        throw;
    }
    replacement.commit();
}

} // namespace quorvane::exchange
