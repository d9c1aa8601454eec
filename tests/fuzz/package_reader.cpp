/*
 * Feeds bytes to the unpacking of a death package and checks what comes out. The constructor makes
 * one sound package and its two tables; tryFile then either takes the input as a whole archive or
 * packs it beside the sound counterpart of the table it replaces. Both ways end in tryArchive,
 * which unpacks, looks for stray files and reads an accepted package through. The calls share one
 * directory and rewrite the same file names in it, so they must not overlap.
 */
#include "tests/fuzz/package_reader.h"

#include "exchange/arrival.h"
#include "exchange/incoming_package.h"
#include "exchange/zip/writer.h"

namespace quorvane::fuzz {
namespace {

namespace fs = std::filesystem;
using site::defunciones;

constexpr const char* base = "SDEF010102030001";
constexpr const char* dataTable = "SDEF010102030001.dbf";
constexpr const char* logTable = "LOG0001.dbf";

// Takes the layout from the first row, so rows must not be empty.
std::string tableOf(const fs::path& file, const std::vector<table::Row>& rows) {
    table::Table table = table::Table::create(file, rows.front().layout());
    for (const table::Row& row : rows)
        table.append(row);
    return table::contentsOf(file);
}

// The codes 01, 01, 02, 03 and the numenvio of 1 repeat the digits in base, 01010203 and 0001.
table::Row death(const char* number, const char* state) {
    table::Row row(defunciones);
    row.set(defunciones.coddisa, "01").set(defunciones.codred, "01").set(defunciones.codmicred, "02");
    row.set(defunciones.ptodigi, "03").set(defunciones.codregistr, number).set(defunciones.estado, state);
    return row.set(defunciones.fecmodreg, "20240615").set(defunciones.da32edad, 70).set(defunciones.numenvio, 1);
}

/// Throws if the row has a cell that cannot be read, or a key that a tag cannot take.
void useAsStored(const table::RowView& row, const table::Schema& declared) {
    for (const table::Column& column : declared.columns())
        text::of(row, column);
    for (const table::Tag& tag : declared.tags())
        tag.key().of(row);
}

// Runs outside any catch for table::Error, so a cell that cannot be read in an accepted package
// escapes to the caller.
void use(const exchange::IncomingPackage& package) {
    useAsStored(package.logRow(), site::logenviodef);
    package.records().scan({}, exchange::Stage::Merging, [](const table::RowView& row) {
        useAsStored(exchange::storedAsNew(site::deaths, row), defunciones);
    });
}

} // namespace

PackageReader::PackageReader() {
    const std::string data = tableOf(directory_.path() / dataTable, {death("00000001", "N"), death("00000002", "E")});
    const std::string log =
        tableOf(directory_.path() / logTable, {table::Row(site::logenviodef).set(site::logenviodef.cantreg, 2)});
    // The order matters: tryFile takes the data table from index 1 and the log table from index 2.
    sound_ = {pack(data, log), data, log};
}

bool PackageReader::tryFile(std::string_view bytes) const {
    if (bytes.starts_with("PK"))
        return tryArchive(bytes);
    // Below the size of two death rows the bytes stand in for the log table, which includes empty
    // input.
    return tryArchive(bytes.size() < defunciones.rowSize() * 2 ? pack(sound_[1], bytes) : pack(bytes, sound_[2]));
}

std::string PackageReader::pack(std::string_view data, std::string_view log) const {
    const fs::path& folder = directory_.path();
    table::restore(folder, {{dataTable, std::string(data)}, {logTable, std::string(log)}});
    exchange::ZipWriter(folder / "envio.zip", {folder / dataTable, folder / logTable}, table::systemFiles(), {})
        .publish();
    return table::contentsOf(folder / "envio.zip");
}

bool PackageReader::tryArchive(std::string_view bytes) const {
    const fs::path& folder = directory_.path();
    table::restore(folder, {{"envio.zip", std::string(bytes)}});
    std::optional<exchange::IncomingPackage> package;
    try {
        package.emplace(exchange::IncomingPackage::unpack(site::deaths, {folder / "envio.zip", {base}, folder},
                                                          table::systemFiles(), {}));
    } catch (const exchange::Stopped&) {
    } catch (const table::Error&) {
    }

    // Checked after a refusal too, since a package that fails halfway must clean up as well.
    for (const auto& entry : fs::directory_iterator(folder))
        if (const fs::path name = entry.path().filename(); name != "envio.zip" && name != dataTable && name != logTable)
            throw std::logic_error("a stray file: " + name.string());
    if (package)
        use(*package);
    return package.has_value();
}

} // namespace quorvane::fuzz
