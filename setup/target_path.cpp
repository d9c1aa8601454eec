#include "setup/target_path.h"

#include "setup/refusal.h"
#include "site/tables/administration.h"
#include "text/stored.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <utility>

namespace quorvane::setup {
namespace {

/// The system's own limits where the directory would be; the usual ones when it does not say.
std::size_t limit(const std::filesystem::path& folder, int name, long usual) {
    const long given = ::pathconf(folder.c_str(), name);
    return static_cast<std::size_t>(given > 0 ? given : usual);
}

/// A folder so marked takes new names, and refuses to rename or remove any, to root too. Where the disk keeps no such
/// marks, none is.
bool appendOnly(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    const bool marked = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
    ::close(descriptor);
    return marked;
}

/// The directory itself when it is there, else the nearest folder above it that is; the working directory at worst.
std::filesystem::path nearestThere(const std::filesystem::path& directory) {
    std::error_code unseen;
    for (std::filesystem::path folder = directory; !folder.empty(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder, unseen) || folder == folder.parent_path())
            return folder;
    return ".";
}

} // namespace

void requireUsablePath(const std::filesystem::path& directory, const std::filesystem::path& deepest, std::size_t more) {
    const QString named = text::fromPath(directory);
    const std::filesystem::path nearest = nearestThere(directory);
    // The system counts the bytes of a path as it is given, and the ending zero.
    const std::size_t longest = limit(nearest, _PC_PATH_MAX, PATH_MAX) - 1;
    // Named whole, so that whoever shortens it sees what would be made.
    if (const std::size_t needed = (directory / deepest).native().size() + more; needed > longest)
        throw Refusal(QString("La ruta %1 es demasiado larga: con lo que la instalación pone dentro llegaría a %2 "
                              "caracteres, y el sistema admite %3. Lo más hondo que haría es %4, y al reemplazarlo "
                              "le daría un nombre de hasta %5 caracteres más")
                          .arg(named, QString::number(needed), QString::number(longest),
                               text::fromPath(directory / deepest), QString::number(more)));
    const std::size_t longestName = limit(nearest, _PC_NAME_MAX, NAME_MAX);
    for (const std::filesystem::path& part : directory)
        if (part.native().size() > longestName)
            throw Refusal(QString("El nombre %1, en %2, es demasiado largo: el sistema admite %3 caracteres por nombre")
                              .arg(text::fromPath(part), named, QString::number(longestName)));
    // The first start keeps the installation's path in RutaDatos, as the system names its working directory, and
    // refuses to start where that path does not fit or has a letter that the table cannot hold.
    std::error_code unseen;
    const QString kept =
        text::fromPath(std::filesystem::weakly_canonical(std::filesystem::absolute(directory), unseen) / "");
    if (!text::storable(kept) || std::cmp_greater(kept.size(), site::rutaDatos.nomruta.width()))
        throw Refusal(QString("La ruta %1 no se puede guardar en RutaDatos, que admite %2 caracteres de Windows-1252: "
                              "el programa no podría empezar allí")
                          .arg(kept, QString::number(site::rutaDatos.nomruta.width())));
    if (appendOnly(nearest))
        throw Refusal(QString("En %1 solo se pueden agregar archivos, no renombrarlos ni quitarlos, y la instalación "
                              "necesita hacer ambas cosas")
                          .arg(text::fromPath(nearest)));
}

} // namespace quorvane::setup
