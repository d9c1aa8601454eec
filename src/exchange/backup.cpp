#include "exchange/backup.h"

#include "exchange/names.h"
#include "exchange/work_area.h"
#include "exchange/zip/writer.h"
#include "table/file_names.h"

#include <list>

namespace quorvane::exchange {

std::vector<const site::Declaration*> backupTables(const site::Register& which) {
    using namespace site;
    // clang-format off
    if (which == births)
        return {
            &nacidviv, &sitocurr, &attparto, &tipparto, &condpart, &nivinstruccion, &estconyuge, &grupocupacion,
            &logenvio, &usuario, &perfil, &pais, &continen, &kutadpto, &kutaprov, &kutadist, &kutadisa, &kutarede,
            &kutamicr, &kutacenp, &kutaestab, &estado, &correla, &declarante, &rango,
        };
    return {
        &defunciones, &sitocurrdef, &estconyugedef, &ocupacion, &institucion, &perirepro, &tipodocum, &tiposexo,
        &tiempo, &nivinstrucciondef, &t35, &t62, &t64, &t65, &t71, &logenviodef, &usuario, &perfil, &pais, &continen,
        &kutadpto, &kutaprov, &kutadist, &kutadisa, &kutarede, &kutamicr, &kutacenp, &kutaestab, &estado, &correladef,
    };
    // clang-format on
}

namespace {

/// Roughly what there is to copy, so that a large register shows its progress while it is copied.
std::uint64_t sizeOf(const site::Site& site, const std::vector<const site::Declaration*>& tables) {
    std::uint64_t total = 0;
    for (const site::Declaration* declared : tables) {
        std::error_code absent;
        const auto size = std::filesystem::file_size(table::resolveCase(site.crutadata() / declared->file()), absent);
        total += absent ? 0 : size;
    }
    return total;
}

} // namespace

std::filesystem::path backUp(const site::Site& site, const site::Register& which,
                             const std::filesystem::path& destination, const Progress& progress) {
    const WorkArea area(site);
    area.checkDestination(destination);
    area.removeTablesFromBackup();

    const auto tables = backupTables(which);
    Meter meter(progress, Stage::Copying, sizeOf(site, tables));
    std::list<ScratchFile> copies;
    std::vector<std::filesystem::path> contents;
    for (const site::Declaration* declared : tables) {
        table::Table original = site.open(*declared);
        // An empty batch keeps writers waiting, and unlike a table lock is not refused while a clerk holds a record.
        const auto still = original.batch();
        contents.push_back(area.backup() / declared->file());
        copies.emplace_back(contents.back(), site.files()).copyTable(original.path(), [&](std::size_t bytes) {
            meter.advance(bytes);
        });
    }

    auto archive = destination / text::toPath(backupName(which, site.today()));
    ZipWriter written(archive, contents, site.files(), progress);
    copies.clear(); // before the wait for the disk, which might write them too
    written.publish();
    return archive;
}

} // namespace quorvane::exchange
