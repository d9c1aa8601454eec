/*
 * Creates the tables of a data directory and gives them their first rows. The choice of files
 * comes first: built-in starter files, replaced or joined by those of the office's folder. Then
 * each table is created and, where it has a file, loaded from it. Only after that are the derived
 * tables filled, since their rows are read from tables that must already exist and be committed. A
 * Refusal can come from any of the loading steps, with part of the directory already written.
 */
#include "setup/starter_tables.h"

#include "setup/catalog_file.h"
#include "setup/derived_tables.h"
#include "setup/refusal.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <map>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;
using CatalogFiles = std::map<const site::Declaration*, QString>;

/// Files by their names inside the folder, such as "cie10/grupo.csv".
CatalogFiles byTable(const std::vector<std::pair<QString, QString>>& namedFiles) {
    CatalogFiles files;
    for (const auto& [name, file] : namedFiles) {
        // Drops what follows the last dot, so "cie10/grupo.csv" is looked up as "cie10/grupo".
        const site::Declaration* declared = site::findTable(text::toStored(name.section('.', 0, -2)));
        if (!declared)
            throw Refusal(file + " no lleva el nombre de ninguna tabla");
        // Two names can lead to one table, as grupo.csv and grupo.CSV do. The failed emplace
        // leaves the first file in the map, which lets the message name both.
        if (!files.emplace(declared, file).second)
            throw Refusal(file + " y " + files[declared] + " son de la misma tabla");
    }
    return files;
}

// The starter files are compiled in as Qt resources, and go through the same name check as the
// office's.
CatalogFiles starterFiles() {
    const QDir folder(":/setup/data");
    std::vector<std::pair<QString, QString>> named;
    for (QDirIterator entries(folder.path(), {"*.csv"}, QDir::Files, QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString file = entries.next();
        named.emplace_back(folder.relativeFilePath(file), file);
    }
    return byTable(named);
}

/// Each catalog must be a plain file inside the folder. Through a link, a refusal could show a line of a file that is
/// no catalog; a folder reached through one would not be walked, and its tables would be left out unseen.
CatalogFiles officeFiles(const fs::path& folder) {
    std::error_code failure;
    // The link itself is looked at first, so a link that leads nowhere is reported as not being a
    // directory, and not as missing. The folder may be a link to a directory.
    if (fs::exists(fs::symlink_status(folder, failure)) && !fs::is_directory(folder, failure))
        throw Refusal(text::fromPath(folder) + " no es un directorio");
    if (!fs::is_directory(folder, failure))
        throw Refusal("No existe el directorio " + text::fromPath(folder));
    std::vector<std::pair<QString, QString>> named;
    // The error code keeps the walk from throwing. An error ends the loop, and the test after it
    // turns that into a Refusal, so that a half-read folder is never taken for a whole one.
    for (fs::recursive_directory_iterator entries(folder, failure), end; !failure && entries != end;
         entries.increment(failure)) {
        const QString file = text::fromPath(entries->path());
        const fs::file_status status = entries->symlink_status(failure);
        if (failure)
            break;
        // Comes before the look at the extension, so a link of any name is refused.
        if (fs::is_symlink(status))
            throw Refusal(file + " es un enlace simbólico: cada catálogo debe ser un archivo común de la carpeta");
        const bool csv = text::fromPath(entries->path().extension()).compare(".csv", Qt::CaseInsensitive) == 0;
        // Catches a folder or a pipe whose name ends in .csv. Plain files with other extensions
        // are passed over without a word.
        if (csv && !fs::is_regular_file(status))
            throw Refusal(file + " no es un archivo común");
        if (csv)
            named.emplace_back(text::fromPath(entries->path().lexically_relative(folder)), file);
    }
    if (failure)
        throw Refusal("No se puede leer el directorio " + text::fromPath(folder));
    return byTable(named);
}

// Compares addresses, so `declared` must point to the declaration itself and not to a copy.
bool isDerived(const site::Declaration* declared) {
    return std::ranges::any_of(derivedTables(), [&](const DerivedTable& each) { return &each.table == declared; });
}

/// Records, logs and accounts have no starter rows, and take none from outside.
CatalogFiles chooseFiles(const std::filesystem::path& catalogs) {
    CatalogFiles files = starterFiles();
    if (catalogs.empty())
        return files;
    for (const auto& [declared, file] : officeFiles(catalogs)) {
        if (!files.contains(declared) && !isDerived(declared))
            throw Refusal(file + " no es de un catálogo ni de una tabla de reglas");
        // The office's file takes the place of the starter file; their rows are not merged. For a
        // derived table it also stops the fill in createTables.
        files[declared] = file;
    }
    return files;
}

// Counts the rows of the table, so it must be called after the commit. An empty file is refused as
// well as one with two rows.
void requireOneRow(const site::Declaration* declared, const table::Table& filled, const QString& file) {
    const site::Declaration* const oneRowTables[] = {&site::parametro, &site::rango, &site::correla, &site::correladef};
    if (std::ranges::count(oneRowTables, declared) != 0 && filled.size() != 1)
        throw Refusal(file + " debe tener exactamente una fila");
}

} // namespace

void createTables(const std::filesystem::path& directory, const std::filesystem::path& catalogs) {
    // Settled before anything is written, so a folder that is refused here leaves no trace in
    // `directory`.
    const CatalogFiles files = chooseFiles(catalogs);
    for (const site::Declaration* declared : site::allTables()) {
        // A table's file may lie in a subfolder, which has to be there before the table is
        // created.
        std::filesystem::create_directories((directory / declared->file()).parent_path());
        table::Table created = table::Table::create(directory, *declared);
        if (const auto file = files.find(declared); file != files.end()) {
            table::Batch rows = created.batch();
            appendCatalogFile(file->second, *declared, rows);
            rows.commit();
            requireOneRow(declared, created, file->second);
        }
    }

    const site::Site site(directory, directory);
    // Goes in the order of the list, and commits each table before the next fill, which may read
    // it.
    for (const DerivedTable& derived : derivedTables()) {
        // Its rows came from a file, and a fill would add a second set to them.
        if (files.contains(&derived.table))
            continue;
        table::Batch rows = site.open(derived.table).batch();
        derived.fill(site, rows);
        rows.commit();
    }
}

} // namespace quorvane::setup
