#include "exchange/work_area.h"

#include "exchange/progress.h"
#include "exchange/scratch_file.h"
#include "table/file_names.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

bool sameFile(const WorkArea::Path& one, const WorkArea::Path& other) {
    std::error_code absent;
    return std::filesystem::equivalent(one, other, absent);
}

} // namespace

WorkArea::WorkArea(const site::Site& site)
    : files_(site.files()), folders_(site::WorkFolders::take(site)), recep_(site.crutarece()),
      backup_(site.crutaback()) {
    if (!folders_)
        throw Stopped("Otro usuario está realizando un envío, una recepción, una actualización de tablas,\n"
                      "una copia de respaldo o una restauración. Inténtelo cuando haya terminado.");
    for (const Path& folder : {recep_, backup_}) {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        if (failure)
            throw table::Error(table::Error::Kind::Io, folder, "no se pudo crear la carpeta");
    }
}

void WorkArea::emptyRecep(const Path& picked) const {
    site::removeFiles(files_, recep_, [&](const Path& file) { return !sameFile(file, picked); });
}

bool WorkArea::holds(const std::vector<Path>& files) const {
    return std::ranges::all_of(files, table::existsIgnoringCase);
}

void WorkArea::removeFromRecep(const std::vector<Path>& files) const noexcept {
    removeUnpacked(files_, files);
}

void WorkArea::removeTablesFromBackup() const {
    folders_->fill(site::WorkFolders::Use::Backup);
    site::removeFiles(files_, backup_,
                      [](const Path& file) { return table::equalIgnoringCase(file.extension().string(), ".dbf"); });
}

void WorkArea::checkDestination(const Path& directory) const {
    if (sameFile(directory, recep_))
        throw Stopped("La carpeta Recep se vacía en cada envío o recepción.\nElija otra Ruta de Destino.");
}

} // namespace quorvane::exchange
