#include "shell/start_up.h"

#include "table/file_names.h"
#include "text/text.h"

namespace quorvane::shell {

namespace fs = std::filesystem;

std::optional<QString> refusalToStart(const fs::path& data) {
    std::error_code unreachable;
    if (!fs::is_directory(table::resolveCase(data), unreachable))
        return "El Directorio " + text::fromPath(data) + " no se encuentra";
    if (!table::existsIgnoringCase(data / "Nacidviv.Dbf"))
        return "La Base de Datos no esta disponible\nen el directorio " + text::fromPath(data) +
               "\nConsulte al Administrador de la RED";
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
