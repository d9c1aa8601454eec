#include "shell/client.h"

#include "table/file_names.h"

#include <set>

namespace quorvane::shell {
namespace {

namespace fs = std::filesystem;

fs::path fileOf(const fs::path& directory, const table::Schema& declared, const char* extension) {
    return table::resolveCase(directory / (std::string(declared.name()) + extension));
}

bool holdsRows(const site::Site& site, const table::Schema& declared) {
    const fs::path file = fileOf(site.crutacliente(), declared, ".dbf");
    return fs::exists(file) && table::Table::open(file, site.files()).size() > 0;
}

} // namespace

std::optional<QString> refusalOfServer(const site::Site& site, const QString& directory) {
    if (directory.isEmpty())
        return "Falta especificar el directorio donde\nse encuentra la Base de datos";

    const fs::path server = table::resolveCase(text::toPath(directory));
    std::error_code unreachable;
    // Under whatever name: the tables of the installation directory are about to be erased.
    if (fs::equivalent(server, site.crutacliente(), unreachable))
        return "El Directorio especificado " + directory +
               " es igual\nal Directorio donde esta instalado el sistema\n"
               "Debe Elegir otra ruta distinta para la opcion Cliente";
    if (!fs::is_directory(server, unreachable))
        return "El Directorio especificado " + directory + " no Existe";
    if (!table::existsIgnoringCase(server / "Nacidviv.Dbf") || !table::existsIgnoringCase(server / "Nacidviv.CDX"))
        return "La Base de Datos no esta disponible\nen el directorio " + directory +
               ".\nDebe Crear una UNINDAD DE RED que\nindique la ruta donde se encuentre\n"
               "la Base de Datos de Nacimientos\ninstalada en algun Servidor";
    return std::nullopt;
}

bool eraseLocalTables(const site::Site& site) {
    if (holdsRows(site, site::nacidviv) || holdsRows(site, site::defunciones))
        return false;
    std::set<fs::path> folders = {"Recep", "Backup", "setup"};
    for (const site::Declaration* declared : site::allTables()) {
        for (const char* extension : {".dbf", ".cdx", ".fpt"})
            site.files().remove(fileOf(site.crutacliente(), *declared, extension));
        if (const fs::path file = declared->file(); file.has_parent_path())
            folders.insert(*file.begin());
    }
    // A client receives, backs up and starts in the server's folders of these names. Its own, left empty, would only
    // mislead whoever looks there for a package or a backup; one that holds something stays with it.
    for (const fs::path& folder : folders) {
        std::error_code kept;
        if (const fs::path path = table::resolveCase(site.crutacliente() / folder);
            fs::is_directory(fs::symlink_status(path, kept)))
            fs::remove(path, kept);
    }
    return true;
}

} // namespace quorvane::shell
