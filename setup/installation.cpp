#include "setup/installation.h"

#include "setup/refusal.h"
#include "setup/starter_tables.h"
#include "table/file_names.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;

void copyPictures(const fs::path& directory) {
    for (const QFileInfo& picture : QDir(":/setup/pictures").entryInfoList(QDir::Files)) {
        QFile source(picture.filePath());
        if (!source.open(QIODevice::ReadOnly))
            throw Refusal("No se puede leer " + picture.fileName());
        const auto copy = table::systemFiles().open(directory / text::toPath(picture.fileName()),
                                                    table::FileSystem::IfMissing::Create);
        copy->write(0, source.readAll().toStdString());
        copy->sync();
    }
}

void build(const fs::path& directory, const Options& options) {
    createTables(directory, options.catalogs);
    // Left blank, the first start fills it in: until then the installation may be moved.
    table::Table::create(directory, site::rutaDatos).append(table::Row(site::rutaDatos));

    const site::Site site(directory, directory);
    createAccounts(site, options.accounts, options.password);
    for (const fs::path& folder : {site.crutarece(), site.crutaback(), directory / "setup"})
        fs::create_directory(folder);
    copyPictures(directory);
}

/// RutaDatos goes last: without it the program does not start.
void moveInto(const fs::path& directory, const fs::path& built) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(built))
        names.push_back(entry.path().filename());
    std::partition(names.begin(), names.end(), [](const fs::path& name) { return name != site::rutaDatos.file(); });

    for (const fs::path& name : names)
        if (table::existsIgnoringCase(directory / name))
            throw Refusal("Ya existe " + text::fromPath(table::resolveCase(directory / name)) + " y no se reemplaza");
    for (const fs::path& name : names)
        fs::rename(built / name, directory / name);
    table::systemFiles().syncDirectory(directory);
}

void buildAsideAndMove(const Options& options) {
    const QTemporaryDir aside(text::fromPath(options.directory / ".instalando-XXXXXX"));
    if (!aside.isValid())
        throw Refusal("No se puede escribir en " + text::fromPath(options.directory));
    build(text::toPath(aside.path()), options);
    moveInto(options.directory, text::toPath(aside.path()));
}

} // namespace

void requireNoInstallation(const fs::path& directory) {
    for (const fs::path& sign : {site::rutaDatos.file(), site::parametro.file()})
        if (table::existsIgnoringCase(directory / sign))
            throw Refusal("Ya hay una instalación en " + text::fromPath(directory) + " y no se reemplaza");
}

void install(const Options& options) {
    requireNoInstallation(options.directory);
    std::error_code failure;
    const bool created = fs::create_directories(options.directory, failure);
    if (failure)
        throw Refusal("No se puede crear el directorio " + text::fromPath(options.directory));
    try {
        buildAsideAndMove(options);
    } catch (...) {
        if (created)
            fs::remove(options.directory, failure);
        throw;
    }
}

} // namespace quorvane::setup
