// After the header come, in sectors of 512 bytes: the stream, one directory sector, the allocation table, and the
// sectors that list those of the allocation table for which the header has no room.

#include "output/compound_file.h"

#include "output/bytes.h"

#include <algorithm>

namespace quorvane::output {
namespace {

constexpr quint32 sectorSize = 512;
constexpr quint32 numbersPerSector = sectorSize / 4;
// The fields before these numbers take 76 bytes, and 109 numbers of 4 bytes bring the header to
// exactly one sector.
constexpr quint32 numbersInHeader = 109;
/// A shorter stream would have to live in the container's second, finer allocation scheme.
constexpr quint32 shortestStream = 4096;

// Marks that stand in place of a sector number, so no real sector may reach these values.
constexpr quint32 none = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 tableSector = 0xFFFFFFFD;
constexpr quint32 listSector = 0xFFFFFFFC;

/// How many sectors each part takes.
struct Sectors {
    quint32 stream = 0;
    quint32 table = 0;
    quint32 list = 0;

    // The one added skips the directory sector, whose own number is `stream`.
    quint32 firstOfTable() const { return stream + 1; }
    quint32 firstOfList() const { return firstOfTable() + table; }
    quint32 all() const { return firstOfList() + list; }
    quint32 ofTable(quint32 nth) const { return nth < table ? firstOfTable() + nth : none; }
};

// The allocation table must also cover itself and the list, so each sector added raises the number
// to be covered, and the loop runs until the table catches up. The shortest stream takes 8
// sectors; with the directory and one table sector that makes 10, well within the 128 numbers of
// one table sector.
Sectors sectorsFor(quint32 streamSize) {
    Sectors sectors{.stream = (std::max(streamSize, shortestStream) + sectorSize - 1) / sectorSize};
    while (sectors.table * numbersPerSector < sectors.all()) {
        // A list sector holds 127 table sectors, as its last number links to the next list sector.
        // So the 110th table sector calls for the first list sector, and the 237th for the second.
        if (++sectors.table > numbersInHeader + sectors.list * (numbersPerSector - 1))
            ++sectors.list;
    }
    return sectors;
}

void putHeader(Bytes& file, const Sectors& sectors) {
    file.u8({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}).zeros(16).u16({0x3E, 3, 0xFFFE, 9, 6}).zeros(6);
    file.u32({0, sectors.table, sectors.stream, 0, shortestStream, endOfChain, 0});
    file.u32({sectors.list > 0 ? sectors.firstOfList() : endOfChain, sectors.list});
    for (quint32 i = 0; i < numbersInHeader; ++i)
        file.u32({sectors.ofTable(i)});
}

struct Entry {
    QString name;
    quint32 kind = 0;
    quint32 child = none;
    quint32 firstSector = 0;
    quint32 size = 0;
};

// An entry is 128 bytes long. The name may have at most 31 characters, so that its terminator,
// which the stored length counts, still fits into the 64 bytes.
void putEntry(Bytes& file, const Entry& entry) {
    const bool used = entry.kind != 0;
    const auto nameSize = static_cast<quint32>(2 * entry.name.size());
    file.utf16(entry.name).zeros(64 - nameSize).u16({used ? nameSize + 2 : 0}).u8({entry.kind, used});
    file.u32({none, none, entry.child}).zeros(36).u32({entry.firstSector, entry.size, 0});
}

// Each number tells which sector follows the one at its position. With 8 stream sectors, 0 to 6
// point to the next one, while 7 and the directory sector 8 each end a chain. Numbers past the
// last sector are `none`.
void putAllocationTable(Bytes& file, const Sectors& sectors) {
    for (quint32 sector = 0; sector < sectors.table * numbersPerSector; ++sector) {
        if (sector + 1 < sectors.stream)
            file.u32({sector + 1});
        else if (sector < sectors.firstOfTable())
            file.u32({endOfChain});
        else if (sector < sectors.firstOfList())
            file.u32({tableSector});
        else
            file.u32({sector < sectors.all() ? listSector : none});
    }
}

// Goes on where the header stopped; `ofTable` gives `none` past the last table sector, which fills
// up the list.
void putList(Bytes& file, const Sectors& sectors) {
    quint32 listed = numbersInHeader;
    for (quint32 sector = sectors.firstOfList(); sector < sectors.all(); ++sector) {
        for (quint32 i = 1; i < numbersPerSector; ++i)
            file.u32({sectors.ofTable(listed++)});
        file.u32({sector + 1 < sectors.all() ? sector + 1 : endOfChain});
    }
}

} // namespace

// The parts must be written in this order, because `firstOfTable` and `firstOfList` count on it.
QByteArray compoundFile(const QString& streamName, const QByteArray& stream) {
    const Sectors sectors = sectorsFor(static_cast<quint32>(stream.size()));
    // The directory records this padded size: 5000 bytes take 10 sectors and are entered as 5120,
    // ending in zeros.
    const quint32 paddedSize = sectors.stream * sectorSize;

    Bytes file;
    putHeader(file, sectors);
    file.raw(stream).zeros(paddedSize - stream.size());
    // The child is the position of the stream's entry. That entry keeps 0 as its first sector,
    // since the stream follows the header directly.
    putEntry(file, {.name = "Root Entry", .kind = 5, .child = 1, .firstSector = endOfChain});
    putEntry(file, {.name = streamName, .kind = 2, .size = paddedSize});
    // Two blank entries bring the directory to four, which fill its sector.
    putEntry(file, {});
    putEntry(file, {});
    putAllocationTable(file, sectors);
    putList(file, sectors);
    return file.data();
}

} // namespace quorvane::output
