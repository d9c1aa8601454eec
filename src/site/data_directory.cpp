/*
 * Reads and writes the data path in the only row of `RutaDatos`. When the row holds none,
 * dataDirectoryOf stores the installation's own directory through setDataDirectory, so the next
 * call finds it there.
 */
#include "site/data_directory.h"

#include "site/only_row.h"
#include "site/tables/administration.h"
#include "text/text.h"

#include <utility>

namespace quorvane::site {

using table::Error;

std::filesystem::path dataDirectoryOf(const std::filesystem::path& installation) {
    const QString stored = text::trimmed(onlyRowOf(table::Table::open(installation, rutaDatos)), rutaDatos.nomruta);
    // Joining with "" adds a separator only where none is: "datos" becomes "datos/", and "datos/"
    // stays as it is.
    if (!stored.isEmpty())
        return text::toPath(stored) / "";
    setDataDirectory(installation, installation);
    return installation / "";
}

void setDataDirectory(const std::filesystem::path& installation, const std::filesystem::path& data) {
    auto routes = table::Table::open(installation, rutaDatos);
    const QString path = text::fromPath(data / "");
    // Cut short or with a letter replaced, it would name some other directory.
    if (!text::storable(path) || std::cmp_greater(path.size(), rutaDatos.nomruta.width()))
        throw Error(Error::Kind::DoesNotFit, routes.path(), "no puede guardar la ruta " + path.toStdString());
    // An update that returns false wrote no path, and the caller learns of it by the Error.
    if (!routes.update(onlyRowOf(routes).record(), [&](table::Row& row) { text::put(row, rutaDatos.nomruta, path); }))
        throw Error(Error::Kind::InUse, routes.path());
}

} // namespace quorvane::site
