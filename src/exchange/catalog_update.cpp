/*
 * Unpacks a package of catalogs and replaces the site's tables with them, one at a time. The
 * constructor extracts the listed tables that the archive holds and looks through all of them for
 * repeated codes, so replace() is reached only if none was found. That method fills a new table
 * from the unpacked rows, keeps a copy of the current one and then commits. An exception on the
 * way removes the unpacked file, while a table in use only gives false.
 */
#include "exchange/catalog_update.h"

#include "exchange/arrived_table.h"
#include "exchange/scratch_file.h"
#include "exchange/zip/reader.h"
#include "site/repeated_codes.h"
#include "table/file_names.h"
#include "table/replacement.h"

namespace quorvane::exchange {
namespace {

/// A catalog in which two rows share a code refuses the package whole, before anything is replaced: the entry screens
/// would find one of the two and the reports' lists would show both. What else may be wrong with a table refuses that
/// table alone, when its turn comes to be replaced.
void refuseRepeatedCode(const UpdatedCatalog& catalog, const std::filesystem::path& unpacked, table::FileSystem& files,
                        const Progress& progress) {
    const site::Declaration& declared = *catalog.table;
    std::optional<std::string> repeat;
    try {
        const ArrivedTable arrived(unpacked, declared, ArrivedTable::Columns::AtLeast, files);
        site::RepeatedCodes seen(declared);
        // Deleted rows are not visited and so not counted: if the second of four rows is deleted,
        // the fourth is reported as row 3.
        long long place = 0;
        arrived.scan(progress, Stage::Checking, [&](const table::RowView& row) {
            ++place;
            // The scan runs on after a find, and only the first pair is reported.
            if (const auto first = seen.earlier(row, place); first && !repeat)
                repeat =
                    QString("No se puede actualizar Tabla '%1'\nporque sus filas %2 y %3 tienen el mismo código: %4")
                        .arg(catalog.inUseLabel)
                        .arg(*first)
                        .arg(place)
                        .arg(declared.codeOf(row))
                        .toStdString();
        });
    } catch (const table::Error&) {
        return;
    }
    if (repeat)
        throw Stopped(*repeat);
}

} // namespace

CatalogUpdate::CatalogUpdate(const site::Site& site, const site::Register& which, const std::filesystem::path& archive,
                             const Progress& progress)
    : site_(site), area_(site) {
    area_.emptyRecep(archive);
    ZipReader reader(archive, site.files());
    std::vector<std::filesystem::path> unpacked;
    for (const UpdatedCatalog& catalog : updatedCatalogs(which)) {
        if (reader.holds(catalog.table->file().string())) {
            // Both lists grow together, so that one index finds a catalog and its file in the
            // check below.
            catalogs_.push_back(catalog);
            unpacked.push_back(area_.recep() / catalog.table->file());
        }
    }
    reader.extractTables(unpacked, progress);
    try {
        for (std::size_t each = 0; each < catalogs_.size(); ++each)
            refuseRepeatedCode(catalogs_[each], unpacked[each], site.files(), progress);
    } catch (...) {
        // The destructor of an object whose constructor throws does not run, so the files are
        // removed here, those of the sound catalogs too.
        removeUnpacked(site.files(), unpacked);
        throw;
    }
}

bool CatalogUpdate::replace(const site::Declaration& declared) const {
    const auto unpacked = area_.recep() / declared.file();
    try {
        // The arrived table is a temporary of this call, already destroyed when the handler
        // removes its file.
        return replace(declared, {unpacked, declared, ArrivedTable::Columns::AtLeast, site_.files()});
    } catch (...) {
        removeUnpacked(site_.files(), {unpacked});
        throw;
    }
}

bool CatalogUpdate::replace(const site::Declaration& declared, const ArrivedTable& arrived) const {
    table::Replacement replacement(site_.crutadata(), site_.files());
    if (!replacement.take(declared))
        return false;

    table::Table& fresh = replacement.fresh(declared);
    auto batch = fresh.batch();
    arrived.scan({}, Stage::Indexing, [&](const table::RowView& row) { batch.append(row); });
    batch.commit();
    // Without its limits no birth could be keyed.
    if (&declared == &site::rango && fresh.size() == 0)
        arrived.refuse("no tiene ninguna fila");

    // The copy has to come before the commit, which puts the new table in the place of the old. If
    // copying throws, the commit is not reached.
    keepReplaced(declared);
    replacement.commit();
    return true;
}

void CatalogUpdate::keepReplaced(const site::Declaration& declared) const {
    const auto present = table::resolveCase(site_.crutadata() / declared.file());
    // With no table there yet, there is nothing to keep and the replacement goes on.
    if (!table::existsIgnoringCase(present))
        return;
    // Written under a temporary name first: a copy that fails midway never reaches keepAs, so the
    // one kept from an earlier update is not lost.
    ScratchFile copy((area_.backup() / declared.file()) += ".tmp", site_.files());
    copy.copyTable(present);
    copy.keepAs(table::resolveCase(area_.backup() / declared.file()));
}

} // namespace quorvane::exchange
