#include "exchange/incoming_package.h"

#include "exchange/record_keys.h"
#include "exchange/twin_rows.h"
#include "exchange/zip/reader.h"

#include <algorithm>
#include <map>

namespace quorvane::exchange {
namespace {

using Path = std::filesystem::path;

/// `keys` are those that `checkRow` gathers, which take room beside the tables.
void extract(const IncomingPackage::Source& source, const Path& data, const Path& log, table::FileSystem& files,
             const Progress& progress, const RecordKeys& keys, const ZipReader::RowCheck& checkRow) {
    const auto missing = [](const Path& table) {
        return "El archivo " + text::fromPath(table).toStdString() + " no se encuentra\n";
    };
    ZipReader reader(source.archive, files);
    if (!reader.holds(data.filename().string()))
        throw Stopped(missing(data) + " debera ejecutarse un reenvio en el lugar de Origen");
    if (!reader.holds(log.filename().string()))
        throw Stopped(missing(log) + " EL Envio no se ha generado correctamente\n"
                                     "debera ejecutarse un reenvio en el lugar de Origen");
    const std::uint64_t rows = reader.declaredRows(data.filename().string());
    Room unpacking = reader.unpacking({data, log});
    unpacking.take(source.folder, keys.scratchFor(rows));
    const Room room = source.takes ? source.takes(unpacking, rows) : unpacking;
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
/// data table is unpacked: however many such rows it declares, the block that holds the first is never written. The
/// keys of the others go to `keys`, to find a record that comes twice once all are in.
class RecordCheck {
public:
    RecordCheck(const site::Register& which, const Path& data, RecordKeys& keys)
        : which_(which), data_(data), keys_(keys) {}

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
        keys_.add(record, static_cast<std::uint32_t>(place_));
    }

private:
    [[noreturn]] void refuse(const std::string& what) const {
        throw table::Error(table::Error::Kind::Damaged, data_, "la fila " + std::to_string(place_) + " " + what);
    }

    const site::Register& which_;
    Path data_;
    RecordKeys& keys_;
    std::optional<ArrivedRows> rows_;
    std::size_t place_ = 0;
};

/// Two rows of one record are two certificates that the sender gave one number: the merge would keep one of them. The
/// sender finds them by the persons, not by where the package holds them, as its own send names them.
void refuseTwins(const site::Register& which, const ArrivedTable& arrived, RecordKeys& keys) {
    const RecordKeys::AllTwins twins = keys.twins(twinsNamed, rowsNamed);
    if (!twins.any())
        return;
    std::map<std::uint32_t, table::Row*> wanted;
    std::vector<TwinRows> named;
    for (const RecordKeys::Twins& twin : twins.named)
        named.push_back({.key = twin.key,
                         .rows = std::vector<table::Row>(twin.places.size(), table::Row(which.table)),
                         .count = twin.count});
    for (std::size_t record = 0; record < named.size(); ++record)
        for (std::size_t at = 0; at < twins.named[record].places.size(); ++at)
            wanted[twins.named[record].places[at]] = &named[record].rows[at];
    std::uint32_t place = 0;
    arrived.scan({}, Stage::Checking, [&](const table::RowView& row) {
        if (const auto found = wanted.find(++place); found != wanted.end())
            *found->second = table::Row(row);
    });
    arrived.refuse(describeTwins(which, named, twins.more) +
                   "uno de los dos certificados debe tomar otro número, y debera ejecutarse un" +
                   " reenvio en el lugar de Origen");
}

} // namespace

IncomingPackage IncomingPackage::unpack(const site::Register& which, const Source& source, table::FileSystem& files,
                                        const Progress& progress) {
    const Path data = source.folder / text::toPath(source.name.dataTable());
    const Path log = source.folder / text::toPath(source.name.logTable());
    RecordKeys keys(which.byKey.key(), Path(data) += ".claves", files);
    extract(source, data, log, files, progress, keys, RecordCheck(which, data, keys));
    try {
        constexpr auto same = ArrivedTable::Columns::Same;
        ArrivedTable records(data, which.table, same, files);
        refuseTwins(which, records, keys);
        return {firstRowOf({log, which.sendLog, same, files}), std::move(records), keys.count()};
    } catch (...) {
        // Nothing of a package that is refused stays behind, however large it is.
        removeUnpacked(files, {data, log});
        throw;
    }
}

} // namespace quorvane::exchange
