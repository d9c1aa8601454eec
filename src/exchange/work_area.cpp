#include "exchange/work_area.h"

#include "exchange/progress.h"

namespace quorvane::exchange {
namespace {

bool sameFile(const WorkArea::Path& one, const WorkArea::Path& other) {
    std::error_code absent;
    return std::filesystem::equivalent(one, other, absent);
}

} // namespace

WorkArea::WorkArea(const site::Site& site)
    : files_(site.files()), lock_(files_.open(site.crutadata() / "flujo.lck", table::FileSystem::IfMissing::Create)),
      recep_(site.crutarece()), backup_(site.crutaback()) {
    if (!lock_->tryLock({}, table::LockMode::Exclusive))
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
    removeFiles(recep_, [&](const Path& file) { return !sameFile(file, picked); });
}

void WorkArea::removeTablesFromBackup() const {
    removeFiles(backup_, [](const Path& file) { return table::equalIgnoringCase(file.extension().string(), ".dbf"); });
}

void WorkArea::checkDestination(const Path& directory) const {
    if (sameFile(directory, recep_))
        throw Stopped("La carpeta Recep se vacía en cada envío o recepción.\nElija otra Ruta de Destino.");
}

void WorkArea::removeFiles(const Path& folder, const std::function<bool(const Path&)>& chosen) const {
    std::error_code failure;
    const std::filesystem::directory_iterator entries(folder, failure);
    if (failure)
        throw table::Error(table::Error::Kind::Io, folder);
    for (const auto& entry : entries)
        if (!entry.is_directory(failure) && chosen(entry.path()))
            files_.remove(entry.path());
}

} // namespace quorvane::exchange
