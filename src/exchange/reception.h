#pragma once

#include "exchange/incoming_package.h"
#include "exchange/work_area.h"

namespace quorvane::exchange {

struct MergeCounts {
    std::size_t nuevos = 0;
    std::size_t actualizad = 0;

    std::size_t total() const { return nuevos + actualizad; }
};

/// One package on its way into a register. It keeps the work area, so that what was checked is what is merged.
class Reception {
public:
    /// Unpacks and checks the archive; nothing is written to the register. A file that is no package of this register,
    /// or an unsound one, throws Stopped or a table::Error; so does, before a byte is unpacked, a reception that would
    /// leave a disk nearly full (receptionTakes). Its tables stay in `Recep` until the next work empties it, or until
    /// a merge of them fails.
    Reception(const site::Site& site, const site::Register& which, const std::filesystem::path& archive,
              const Progress& progress = {});
    /// Whether its tables are still in `Recep`, to be merged.
    bool unpacked() const;

    /// The sender's row of the send log.
    const table::Row& logRow() const { return package_.logRow(); }
    qint64 announced() const { return logRow().integer(which_.sendLog.cantreg); }

    /// How many of its records are older than the ones that they would replace: last changed on an earlier day, or,
    /// once a later package of the same sender has been merged here, with other answers.
    std::size_t countOlder(const Progress& progress = {}) const;

    /// Appends or replaces every record, all or none, and then logs the reception. Doing it twice does no harm.
    MergeCounts merge(const Progress& progress = {}) const;

private:
    IncomingPackage unpack(const std::filesystem::path& archive, const Progress& progress) const;
    bool followsALaterPackage() const;
    MergeCounts mergeRecords(const Progress& progress) const;
    table::Row receptionRow(const MergeCounts& counts) const;

    const site::Site& site_;
    const site::Register& which_;
    PackageName name_;
    WorkArea area_;
    IncomingPackage package_;
};

} // namespace quorvane::exchange
