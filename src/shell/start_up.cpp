#include "shell/start_up.h"

#include "site/tables.h"
#include "table/error.h"
#include "table/file.h"
#include "table/file_names.h"
#include "table/table.h"
#include "text/text.h"

#include <QRandomGenerator>

#include <set>

namespace quorvane::shell {

namespace fs = std::filesystem;

namespace {

/// Whether a new file can be made in the directory, as every save makes its journal there. Permission bits say nothing
/// of a share mounted read-only, nor of what a server refuses, nor of an administrator who writes anyway: only making a
/// file tells. Its name is drawn at random, since other workstations may be starting on the same directory.
bool takesNewFiles(const fs::path& directory) {
    table::FileSystem& files = table::systemFiles();
    const fs::path probe =
        directory / ("prueba_escritura_" + std::to_string(QRandomGenerator::system()->generate()) + ".tmp");
    try {
        files.open(probe, table::FileSystem::IfMissing::Create);
        files.remove(probe);
    } catch (const table::Error&) {
        return false;
    }
    return true;
}

QString refusal(const QString& where, const fs::path& path) {
    return "No se puede grabar en el " + where + " " + text::fromPath(path) + "\nConsulte al Administrador de la RED";
}

} // namespace

std::optional<QString> refusalToStart(const fs::path& data) {
    std::error_code unreachable;
    if (!fs::is_directory(table::resolveCase(data), unreachable))
        return "El Directorio " + text::fromPath(data) + " no se encuentra";
    if (!table::existsIgnoringCase(data / "Nacidviv.Dbf"))
        return "La Base de Datos no esta disponible\nen el directorio " + text::fromPath(data) +
               "\nConsulte al Administrador de la RED";
    // Found out at the first save instead, it would cost the clerk a whole certificate, and a number.
    const auto tables = site::allTables();
    return refusalToWrite(data, {tables.begin(), tables.end()});
}

std::optional<QString> refusalToWrite(const fs::path& directory, const std::vector<const table::Schema*>& tables) {
    if (!takesNewFiles(table::resolveCase(directory)))
        return refusal("Directorio", directory);
    // Each change makes a journal beside its table, in a subfolder too.
    std::set<fs::path> subfolders;
    for (const table::Schema* declared : tables)
        if (declared->file().has_parent_path())
            subfolders.insert(declared->file().parent_path());
    for (const fs::path& subfolder : subfolders) {
        const fs::path folder = table::resolveCase(directory / subfolder);
        std::error_code missing;
        if (fs::is_directory(folder, missing) && !takesNewFiles(folder))
            return refusal("Directorio", folder);
    }
    if (const auto unwritable = table::Table::unwritableFile(directory, tables))
        return refusal("Archivo", *unwritable);
    return std::nullopt;
}

void emptySetupFolder(const fs::path& data) {
    // Another workstation may be emptying it at this very moment; a file that stays is no reason not to start.
    std::error_code ignored;
    const fs::path folder = table::resolveCase(data / "setup");
    if (!fs::is_directory(fs::symlink_status(folder, ignored)))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (!fs::is_directory(entry.symlink_status(ignored)))
            fs::remove(entry.path(), ignored);
}

} // namespace quorvane::shell
