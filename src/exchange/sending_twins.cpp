#include "exchange/sending_twins.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

// Two live rows of one key are two certificates that this site gave one number: two workstations on a share without
// record locks, or a damaged copy. Above, a package is looked up record by record by that key, so the second row to
// arrive would take the first one's place, or be left out as older, and one person would be missing from the figures.
// The office above refuses a package that holds a key twice; a send must not make one, nor send a row whose key a row
// sent before carries. So before anything is written or marked, every row of the register whose key is one of those
// chosen is counted, in one scan that looks each row's key up among theirs: the memory is that of the chosen keys.

namespace quorvane::exchange {
namespace {

/// A record number of eight digits as a number; nothing when it is not one.
std::optional<std::uint32_t> numberOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    std::uint32_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    return number;
}

/// Most rows of a register are not among those chosen, and their record numbers alone say so, before any key is made:
/// those chosen are mostly the latest, in a short span of numbers.
class ChosenNumbers {
public:
    /// The record number is the last part of each key.
    ChosenNumbers(const site::Register& which, const std::vector<std::string>& keys) : which_(which) {
        const table::KeyExpression& key = which.byKey.key();
        const std::size_t width = key.parts().back().width;
        std::vector<std::uint32_t> numbers;
        for (const std::string& chosen : keys) {
            const auto number = numberOf(std::string_view(chosen).substr(key.size() - width));
            if (!number)
                return;
            numbers.push_back(*number);
        }
        if (numbers.empty())
            return;
        const auto [lowest, highest] = std::ranges::minmax(numbers);
        lowest_ = lowest;
        taken_.assign(std::size_t{highest} - lowest + 1, false);
        for (const std::uint32_t number : numbers)
            taken_[number - lowest] = true;
        sifts_ = true;
    }

    /// Whether the row may be one of theirs: false only when it cannot be.
    bool mayBe(const table::RowView& row) const {
        if (!sifts_)
            return true;
        const auto number = numberOf(row.raw(which_.codregistr));
        return !number || (*number >= lowest_ && *number - lowest_ < taken_.size() && taken_[*number - lowest_]);
    }

private:
    const site::Register& which_;
    bool sifts_ = false;
    std::uint32_t lowest_ = 0;
    std::vector<bool> taken_;
};

struct RowsOfKey {
    std::vector<table::RecordNumber> live;
    std::size_t annulled = 0;
};

} // namespace

FoundTwins takeOutAnnulledTwins(const table::Table& records, const site::Register& which, Selection& selection) {
    std::unordered_map<std::string, RowsOfKey> byKey;
    byKey.reserve(selection.keys.size());
    for (const std::string& key : selection.keys)
        byKey.try_emplace(key);

    const table::KeyExpression& key = which.byKey.key();
    const ChosenNumbers numbers(which, selection.keys);
    std::string probe(key.size(), '\0');
    records.scan([&](const table::RowView& row) {
        if (!numbers.mayBe(row))
            return;
        key.write(row, probe.data());
        const auto found = byKey.find(probe);
        if (found == byKey.end())
            return;
        if (row.raw(which.table.estado) == site::state::annulled)
            ++found->second.annulled;
        else
            found->second.live.push_back(row.record());
    });

    std::vector<table::RecordNumber> kept;
    std::vector<std::string> keys;
    for (std::size_t at = 0; at < selection.records.size(); ++at) {
        const RowsOfKey& rows = byKey.at(selection.keys[at]);
        const bool annulledTwin = rows.live.size() + rows.annulled > 1 &&
                                  std::ranges::find(rows.live, selection.records[at]) == rows.live.end();
        if (annulledTwin)
            continue;
        kept.push_back(selection.records[at]);
        keys.push_back(std::move(selection.keys[at]));
    }
    selection.records = std::move(kept);
    selection.keys = std::move(keys);

    std::vector<std::pair<const std::string*, const RowsOfKey*>> twins;
    for (const auto& [bytes, rows] : byKey)
        if (rows.live.size() > 1)
            twins.emplace_back(&bytes, &rows);
    std::ranges::sort(twins, {}, [](const auto& twin) { return twin.second->live.front(); });

    FoundTwins found;
    for (const auto& [bytes, rows] : twins) {
        if (found.named.size() == twinsNamed) {
            ++found.more;
            continue;
        }
        TwinRows twin{.key = *bytes, .count = rows->live.size()};
        for (std::size_t at = 0; at < std::min(rows->live.size(), rowsNamed); ++at)
            twin.rows.push_back(records.read(rows->live[at]));
        found.named.push_back(std::move(twin));
    }
    return found;
}

} // namespace quorvane::exchange
