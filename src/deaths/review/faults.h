#pragma once

#include "table/row.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace quorvane::table {
class Table;
}

namespace quorvane::deaths {

/// Why a basic cause is doubtful. A record may have several faults, and is then listed under each.
enum class Fault { NotBasic, Trivial, AgeOrSex };

inline constexpr std::array faults{Fault::NotBasic, Fault::Trivial, Fault::AgeOrSex};

/// By the stored flags alone. They are never cleared, so a corrected record stays in its lists.
[[nodiscard]] bool isFlagged(const table::RowView& row, Fault fault);

/// The records flagged with that fault, in stored order.
[[nodiscard]] std::vector<table::RecordNumber> flaggedRecords(const table::Table& deaths, Fault fault);

/// How much of the register is doubtful, and how much of that has been put right. Annulled records count too.
struct ReviewCounts {
    struct Tally {
        qint64 flagged = 0;
        qint64 corrected = 0;
    };

    /// Tallies a row under each of its faults.
    void add(const table::RowView& row);

    /// Counts the corrected records again, whoever corrected them. The totals stay as they were.
    void recountCorrected(const table::Table& deaths);

    [[nodiscard]] const Tally& of(Fault fault) const { return tallies[static_cast<std::size_t>(fault)]; }

    qint64 ntotreg = 0; ///< every stored row
    std::array<Tally, faults.size()> tallies;
};

} // namespace quorvane::deaths
