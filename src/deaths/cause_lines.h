#pragma once

#include <QStringList>

#include <array>
#include <vector>

namespace quorvane::deaths {

/// One line of item 63, as it stands in its boxes.
struct CauseLine {
    QString code;
    QString wording;
    QString interval;

    [[nodiscard]] bool isCoded() const { return !code.trimmed().isEmpty(); }
    [[nodiscard]] bool isWorded() const { return !wording.trimmed().isEmpty(); }

    bool operator==(const CauseLine&) const = default;
};

/// Lines a) to d) are the chain that led to the death, each due to the next; e) and f) are other conditions.
constexpr std::size_t chainLength = 4;
constexpr std::size_t lineCount = 6;
using CauseLines = std::array<CauseLine, lineCount>;

/// Moves the coded lines of the chain up into its gaps, each with its wording and its interval, and returns the lines
/// that received one. Without line a) there is no chain, and nothing moves.
std::vector<std::size_t> closeGaps(CauseLines& lines);

/// The codes of the chain, from line a) to its first gap.
[[nodiscard]] QStringList chainOf(const CauseLines& lines);

} // namespace quorvane::deaths
