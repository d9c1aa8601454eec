#pragma once

#include "exchange/scratch_file.h"
#include "table/tag.h"

#include <optional>

namespace quorvane::exchange {

/// The keys of a package's records, gathered as its rows are unpacked, to find a record that it holds twice. Its
/// memory is bounded whatever the package's size: beyond a run of keys, they go to a scratch file. See the .cpp.
class RecordKeys {
public:
    /// The rows of one key, by their places.
    struct Twins {
        std::string key;
        std::vector<std::uint32_t> places; ///< the first ones, rising
        std::uint64_t count = 0;           ///< of every row of the key
    };
    /// The records that come more than once, in the order of their keys: so many of them named, and the rest counted.
    struct AllTwins {
        std::vector<Twins> named;
        std::uint64_t more = 0;

        bool any() const { return !named.empty(); }
    };

    /// How many keys are sorted in memory at once.
    static constexpr std::size_t defaultRun = std::size_t{1} << 17;

    /// `scratch` is the file that the runs go to once there is more than one; it is removed with this.
    RecordKeys(const table::KeyExpression& key, std::filesystem::path scratch, table::FileSystem& files,
               std::size_t run = defaultRun);

    /// The key of the row at that place, which is greater than any given before.
    void add(const table::RowView& record, std::uint32_t place);
    /// Every record that comes more than once: the first `records` of them with their first `places` places each, so
    /// that memory stays bounded however many there are. Nothing when each comes once. Called once, at the end.
    AllTwins twins(std::size_t records, std::size_t places);

    /// How many keys have been given.
    std::uint64_t count() const { return count_; }

    /// What the scratch file takes on the disk, at most, for the keys of that many rows.
    std::uint64_t scratchFor(std::uint64_t rows) const;

private:
    struct Run {
        std::uint64_t offset;
        std::uint64_t count;
    };
    class RunReader;
    class Gathering;

    std::vector<std::uint32_t> sortedRun() const;
    void writeRun();
    std::uint32_t placeOf(std::string_view entry) const;

    const table::KeyExpression& key_;
    std::size_t keySize_;
    std::size_t entrySize_; ///< the key, then the place in four bytes, most significant first
    std::filesystem::path scratchPath_;
    table::FileSystem& files_;
    std::size_t run_;
    std::string entries_; ///< those of the run under way
    std::optional<ScratchFile> scratch_;
    std::vector<Run> runs_;
    std::uint64_t count_ = 0;
};

} // namespace quorvane::exchange
