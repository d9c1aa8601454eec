#pragma once

#include "exchange/incoming_package.h"
#include "exchange/work_area.h"

namespace quorvane::exchange {

struct MergeCounts {
    std::size_t nuevos = 0;
    std::size_t actualizad = 0;
    std::size_t omitidos = 0; ///< versions older than those held, and corrections made here that were kept

    /// What the reception log calls processed: the records written.
    std::size_t total() const { return nuevos + actualizad; }
};

/// What a package would do to the records held, before it is merged.
struct Survey {
    std::size_t older = 0;         ///< versions older than those held: they are left out whatever is answered
    std::size_t correctedHere = 0; ///< records that a clerk here changed, which it would replace with other answers
};

enum class Corrections { Kept, Replaced };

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
    /// How many records the package carries, whatever its log row says.
    std::uint64_t carried() const { return package_.carried(); }
    /// What the clerk is told when the two disagree: empty when they agree.
    std::string countDisagreement() const;

    /// Whether the sender has this site's own four codes: its records are then this office's own.
    bool fromThisSite() const;

    /// What the merge would leave out and what it would replace that a clerk here changed.
    Survey survey(const Progress& progress = {}) const;

    /// Appends every new record and replaces every one held with a version no older, notes which package brought each,
    /// and logs the reception: all of it or none, also across a kill. Doing it twice does no harm.
    MergeCounts merge(const Progress& progress = {}, Corrections corrections = Corrections::Kept) const;

private:
    enum class Verdict { New, Newer, Older, CorrectedHere };

    IncomingPackage unpack(const std::filesystem::path& archive, const Progress& progress) const;
    Verdict judge(const table::RowView& arrived, const std::optional<table::Row>& held,
                  const std::optional<table::Row>& noted) const;
    bool fromTheSender(const table::RowView& origin) const;
    MergeCounts mergeRecords(table::Batch& batch, table::Batch& origins, const Progress& progress,
                             Corrections corrections) const;
    table::Row originRow(const table::RowView& arrived, table::Row noted) const;
    table::Row receptionRow(const MergeCounts& counts) const;

    const site::Site& site_;
    const site::Register& which_;
    PackageName name_;
    WorkArea area_;
    IncomingPackage package_;
};

} // namespace quorvane::exchange
