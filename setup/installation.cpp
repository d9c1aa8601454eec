#include "setup/installation.h"

#include "setup/refusal.h"
#include "setup/starter_tables.h"
#include "table/file_names.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;

/// Beside the tables: the work folders of packages and backups, and the one that the first start fills.
constexpr const char* madeFolders[] = {"Recep", "Backup", "setup"};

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

/// Every name that set-up makes directly in the directory, and that no file already there may bear in any case: the
/// files of each table, with the index, memo and journal that the engine would take for that table's own, the folder
/// of the tables that lie in one, the folders beside them and the pictures.
std::set<fs::path> madeNames() {
    const std::vector<const site::Declaration*> declared = site::allTables();
    std::vector<const table::Schema*> tables(declared.begin(), declared.end());
    tables.push_back(&site::rutaDatos);
    std::set<fs::path> names;
    for (const table::Schema* table : tables) {
        const fs::path file = table->file();
        if (file.has_parent_path())
            names.insert(*file.begin());
        else
            for (const char* extension : {".dbf", ".cdx", ".fpt", ".jnl"})
                names.insert(fs::path(file).replace_extension(extension));
    }
    names.insert(std::begin(madeFolders), std::end(madeFolders));
    for (const QString& picture : QDir(":/setup/pictures").entryList(QDir::Files))
        names.insert(text::toPath(picture));
    return names;
}

/// As root the permission bits let everything through, but a folder marked immutable, or a disk mounted read-only,
/// still refuses here. A share may yet refuse when a file is made, which is then told, and nothing is left.
bool writable(const fs::path& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool missing(const fs::path& path) {
    std::error_code unseen;
    return fs::symlink_status(path, unseen).type() == fs::file_type::not_found;
}

/// The outermost folder of the directory's path that is not there yet, which set-up would make; empty when the
/// directory is there.
fs::path outermostMissing(const fs::path& directory) {
    fs::path outermost;
    for (fs::path folder = directory; !folder.empty() && missing(folder); folder = folder.parent_path())
        outermost = folder;
    return outermost;
}

void build(const fs::path& directory, const Options& options) {
    createTables(directory, options.catalogs);
    // Left blank, the first start fills it in: until then the installation may be moved.
    table::Table::create(directory, site::rutaDatos).append(table::Row(site::rutaDatos));

    const site::Site site(directory, directory);
    createAccounts(site, options.accounts, options.password);
    for (const char* folder : madeFolders)
        fs::create_directory(directory / folder);
    copyPictures(directory);
}

/// RutaDatos goes last: without it the program does not start. Each name is noted in `placed` once it is there.
void moveInto(const fs::path& directory, const fs::path& built, std::vector<fs::path>& placed) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(built))
        names.push_back(entry.path().filename());
    std::partition(names.begin(), names.end(), [](const fs::path& name) { return name != site::rutaDatos.file(); });

    // The target was checked before any password was asked for; this catches what turned up since.
    for (const fs::path& name : names)
        if (table::existsIgnoringCase(directory / name))
            throw Refusal("Ya existe " + text::fromPath(table::resolveCase(directory / name)) + " y no se reemplaza");
    for (const fs::path& name : names) {
        fs::rename(built / name, directory / name);
        placed.push_back(name);
    }
    table::systemFiles().syncDirectory(directory);
}

void buildAsideAndMove(const Options& options, std::vector<fs::path>& placed) {
    const QTemporaryDir aside(text::fromPath(options.directory / ".instalando-XXXXXX"));
    if (!aside.isValid())
        throw Refusal("No se puede escribir en " + text::fromPath(options.directory));
    build(text::toPath(aside.path()), options);
    moveInto(options.directory, text::toPath(aside.path()), placed);
}

/// Takes out what was placed, RutaDatos first so that no program starts on the rest, and then the folders made for
/// the directory, from `outermost` in. The first that stays, if any.
std::optional<fs::path> takeOut(const fs::path& directory, const std::vector<fs::path>& placed,
                                const fs::path& outermost) {
    std::optional<fs::path> stayed;
    std::error_code failure;
    for (auto name = placed.rbegin(); name != placed.rend(); ++name)
        if (fs::remove_all(directory / *name, failure); failure && !stayed)
            stayed = directory / *name;
    if (!outermost.empty())
        for (fs::path folder = directory;; folder = folder.parent_path()) {
            if (fs::remove(folder, failure); failure && !missing(folder) && !stayed)
                stayed = folder;
            if (folder == outermost || folder.empty())
                break;
        }
    return stayed;
}

} // namespace

void requireUsableTarget(const fs::path& directory) {
    std::error_code unseen;
    if (fs::is_directory(directory, unseen)) {
        for (const fs::path& sign : {site::rutaDatos.file(), site::parametro.file()})
            if (table::existsIgnoringCase(directory / sign))
                throw Refusal("Ya hay una instalación en " + text::fromPath(directory) + " y no se reemplaza");
        if (!writable(directory))
            throw Refusal("No se puede escribir en " + text::fromPath(directory));
        const table::FolderNames present(directory);
        for (const fs::path& name : madeNames())
            if (const auto found = present.find(name))
                throw Refusal("Ya existe " + text::fromPath(*found) + " y no se reemplaza");
        return;
    }
    // A file, a link to nothing, or a path that cannot be looked into; else the nearest folder above must take it.
    const fs::path outermost = outermostMissing(directory);
    const fs::path above = outermost.has_parent_path() ? outermost.parent_path() : ".";
    if (outermost.empty() || !fs::is_directory(above, unseen) || !writable(above))
        throw Refusal("No se puede crear el directorio " + text::fromPath(directory));
}

void install(const Options& options, const std::function<void()>& made) {
    requireUsableTarget(options.directory);
    const fs::path outermost = outermostMissing(options.directory);
    std::vector<fs::path> placed;
    try {
        std::error_code failure;
        fs::create_directories(options.directory, failure);
        if (failure)
            throw Refusal("No se puede crear el directorio " + text::fromPath(options.directory));
        buildAsideAndMove(options, placed);
        if (made)
            made();
    } catch (const std::exception& failure) {
        if (const auto stayed = takeOut(options.directory, placed, outermost))
            throw Refusal(QString("%1. No se pudo quitar %2: quítelo antes de volver a instalar")
                              .arg(failure.what(), text::fromPath(*stayed)));
        throw;
    } catch (...) {
        static_cast<void>(takeOut(options.directory, placed, outermost));
        throw;
    }
}

} // namespace quorvane::setup
