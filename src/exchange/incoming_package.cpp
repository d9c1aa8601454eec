#include "exchange/incoming_package.h"

#include "exchange/zip/reader.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

using Path = std::filesystem::path;

void extract(const IncomingPackage::Source& source, const Path& data, const Path& log, table::FileSystem& files,
             const Progress& progress, const ZipReader::RowCheck& checkRow) {
    const auto missing = [](const Path& table) {
        return "El archivo " + text::fromPath(table).toStdString() + " no se encuentra\n";
    };
    ZipReader reader(source.archive, files);
    if (!reader.holds(data.filename().string()))
        throw Stopped(missing(data) + " debera ejecutarse un reenvio en el lugar de Origen");
    if (!reader.holds(log.filename().string()))
        throw Stopped(missing(log) + " EL Envio no se ha generado correctamente\n"
                                     "debera ejecutarse un reenvio en el lugar de Origen");
    const Room unpacking = reader.unpacking({data, log});
    const Room room = source.takes ? source.takes(unpacking, reader.declaredRows(data.filename().string())) : unpacking;
    reader.extractTables({data, log}, progress, room,
                         "La recepción de " + text::fromPath(source.archive.filename()).toStdString(), checkRow);
}

table::Row firstRowOf(const ArrivedTable& log) {
    std::optional<table::Row> first;
    log.scan({}, Stage::Checking, [&](const table::RowView& row) {
        if (!first)
            first.emplace(row);
    });
    if (!first)
        log.refuse("no tiene ninguna fila");
    return *first;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// An office's own catalog may give a micro-network a code with a letter.
bool isCodeCharacter(char character) {
    return isDigit(character) || (character >= 'A' && character <= 'Z');
}

bool hasSoundKey(const site::Register& which, const table::RowView& row) {
    return std::ranges::all_of(which.byKey.key().of(row), isCodeCharacter) &&
           std::ranges::all_of(row.raw(which.codregistr), isDigit);
}

bool hasKnownState(const site::Register& which, const table::RowView& row) {
    using namespace site::state;
    const std::string_view state = row.raw(which.table.estado);
    return state == unsent || state == sent || state == modified || state == resent || state == annulled;
}

/// Refuses the package at the first record, of those not deleted, whose cells, key or state could not be merged, as the
/// data table is unpacked: however many such rows it declares, the block that holds the first is never written.
class RecordCheck {
public:
    RecordCheck(const site::Register& which, const Path& data) : which_(which), data_(data) {}

    void operator()(const Path& target, const table::RowView& row) {
        if (target != data_)
            return;
        if (!rows_)
            rows_.emplace(row.layout(), which_.table, ArrivedRows::Columns::Same, data_);
        if (row.deleted())
            return;
        const table::RowView& record = rows_->asDeclared(row);
        ++place_;
        if (!hasSoundKey(which_, record))
            refuse("no tiene una clave de registro válida");
        if (!hasKnownState(which_, record))
            refuse("tiene un estado desconocido");
    }

private:
    [[noreturn]] void refuse(const std::string& what) const {
        throw table::Error(table::Error::Kind::Damaged, data_, "la fila " + std::to_string(place_) + " " + what);
    }

    const site::Register& which_;
    Path data_;
    std::optional<ArrivedRows> rows_;
    std::size_t place_ = 0;
};

} // namespace

IncomingPackage IncomingPackage::unpack(const site::Register& which, const Source& source, table::FileSystem& files,
                                        const Progress& progress) {
    const Path data = source.folder / text::toPath(source.name.dataTable());
    const Path log = source.folder / text::toPath(source.name.logTable());
    extract(source, data, log, files, progress, RecordCheck(which, data));
    try {
        constexpr auto same = ArrivedTable::Columns::Same;
        return {firstRowOf({log, which.sendLog, same, files}), {data, which.table, same, files}};
    } catch (...) {
        // Nothing of a package that is refused stays behind, however large it is.
        removeUnpacked(files, {data, log});
        throw;
    }
}

} // namespace quorvane::exchange
