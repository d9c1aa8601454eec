#pragma once

#include "exchange/arrived_table.h"
#include "exchange/names.h"
#include "exchange/room.h"

namespace quorvane::exchange {

/// A package from another site, unpacked and found sound from end to end: checksums, columns, every key and every
/// value, and each record in one row alone. One that is not throws Stopped or a table::Error, and there is then nothing
/// to merge, nor any of its tables.
class IncomingPackage {
public:
    struct Source {
        std::filesystem::path archive;
        PackageName name;
        std::filesystem::path folder; ///< where the two tables are unpacked; it holds no others
        /// What the whole work takes, from what the unpacking takes and the rows that the data table declares. When
        /// it is empty, the unpacking is all.
        std::function<Room(const Room& unpacking, std::uint64_t rows)> takes = {};
    };

    static IncomingPackage unpack(const site::Register& which, const Source& source, table::FileSystem& files,
                                  const Progress& progress);

    /// What the sender says of it, as a row of the send log.
    const table::Row& logRow() const { return logRow_; }
    const ArrivedTable& records() const { return records_; }
    /// How many records it carries: its rows that are not deleted.
    std::uint64_t carried() const { return carried_; }

private:
    IncomingPackage(table::Row logRow, ArrivedTable records, std::uint64_t carried)
        : logRow_(std::move(logRow)), records_(std::move(records)), carried_(carried) {}

    table::Row logRow_;
    ArrivedTable records_;
    std::uint64_t carried_;
};

} // namespace quorvane::exchange
