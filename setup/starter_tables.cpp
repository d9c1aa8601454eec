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

using CatalogFiles = std::map<const site::Declaration*, QString>;

CatalogFiles catalogFilesIn(const QDir& folder) {
    if (!folder.exists())
        throw Refusal("No existe el directorio " + folder.path());
    CatalogFiles files;
    for (QDirIterator entries(folder.path(), {"*.csv"}, QDir::Files, QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo file = entries.nextFileInfo();
        const QString name = folder.relativeFilePath(file.absoluteFilePath()).section('.', 0, -2);
        const site::Declaration* declared = site::findTable(text::toStored(name));
        if (!declared)
            throw Refusal(file.filePath() + " no lleva el nombre de ninguna tabla");
        if (!files.emplace(declared, file.filePath()).second)
            throw Refusal(file.filePath() + " y " + files[declared] + " son de la misma tabla");
    }
    return files;
}

bool isDerived(const site::Declaration* declared) {
    return std::ranges::any_of(derivedTables(), [&](const DerivedTable& each) { return &each.table == declared; });
}

/// Records, logs and accounts have no starter rows, and take none from outside.
CatalogFiles chooseFiles(const std::filesystem::path& catalogs) {
    CatalogFiles files = catalogFilesIn(QDir(":/setup/data"));
    if (catalogs.empty())
        return files;
    for (const auto& [declared, file] : catalogFilesIn(text::fromPath(catalogs))) {
        if (!files.contains(declared) && !isDerived(declared))
            throw Refusal(file + " no es de un catálogo ni de una tabla de reglas");
        files[declared] = file;
    }
    return files;
}

void requireOneRow(const site::Declaration* declared, const table::Table& filled, const QString& file) {
    const site::Declaration* const oneRowTables[] = {&site::parametro, &site::rango, &site::correla, &site::correladef};
    if (std::ranges::count(oneRowTables, declared) != 0 && filled.size() != 1)
        throw Refusal(file + " debe tener exactamente una fila");
}

} // namespace

void createTables(const std::filesystem::path& directory, const std::filesystem::path& catalogs) {
    const CatalogFiles files = chooseFiles(catalogs);
    for (const site::Declaration* declared : site::allTables()) {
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
    for (const DerivedTable& derived : derivedTables()) {
        if (files.contains(&derived.table))
            continue;
        table::Batch rows = site.open(derived.table).batch();
        derived.fill(site, rows);
        rows.commit();
    }
}

} // namespace quorvane::setup
