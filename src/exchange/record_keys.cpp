#include "exchange/record_keys.h"

#include "table/error.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <queue>

// A package holds each record once. The merge looks every arriving row up by its key, so a second row of one key
// would find the first one's copy: it would overwrite it, and one person would be gone, here and at every level above,
// with the package counted whole; or, being older, it would be left out without a word. Two rows of one key are two
// certificates given one number at the sender (two workstations on a share, a damaged copy), and only the sender can
// tell them apart. So the package is refused whole before anything is merged, naming every such record, so that the
// sender mends them all in one round; beyond a few it counts them, which keeps the memory bounded.
//
// The keys are gathered as the rows are unpacked, each with its place. Sorted, two rows of one key stand side by side,
// the earlier first. A point's package is a few thousand rows in key order, which is sorted at once in memory; a hash
// set of every key would grow with the package instead, by some 90 bytes a row, past 150 MB for 2,000,000 rows. So no
// more than one run of keys is held at a time: each full run is sorted and written to a scratch file beside the
// package, and at the end the runs are merged in one pass that reads each a block at a time. Memory then holds one
// run, about 3 MB, and a block for each run; the disk takes the key and four bytes for each row, and the reception
// counts that in its room before it unpacks a byte.

namespace quorvane::exchange {
namespace {

constexpr std::size_t placeSize = 4;
constexpr std::size_t blockSize = 64 * 1024;

} // namespace

/// The entries of one run in the scratch file, a block at a time.
class RecordKeys::RunReader {
public:
    RunReader(table::File& file, const Run& run, std::size_t entrySize)
        : file_(file), next_(run.offset), end_(run.offset + run.count * entrySize), entrySize_(entrySize) {
        fill();
    }

    bool done() const { return at_ == block_.size(); }
    std::string_view entry() const { return std::string_view(block_).substr(at_, entrySize_); }
    void advance() {
        at_ += entrySize_;
        if (done())
            fill();
    }

private:
    void fill() {
        const std::uint64_t size = std::min<std::uint64_t>(end_ - next_, blockSize / entrySize_ * entrySize_);
        block_.resize(size);
        if (file_.read(next_, block_) != size)
            throw table::Error(table::Error::Kind::Damaged, file_.path(), "se acabó antes de tiempo");
        next_ += size;
        at_ = 0;
    }

    table::File& file_;
    std::uint64_t next_;
    std::uint64_t end_;
    std::size_t entrySize_;
    std::string block_;
    std::size_t at_ = 0;
};

RecordKeys::RecordKeys(const table::KeyExpression& key, std::filesystem::path scratch, table::FileSystem& files,
                       std::size_t run)
    : key_(key), keySize_(key.size()), entrySize_(keySize_ + placeSize), scratchPath_(std::move(scratch)),
      files_(files), run_(std::max<std::size_t>(run, 1)) {}

void RecordKeys::add(const table::RowView& record, std::uint32_t place) {
    ++count_;
    const std::size_t at = entries_.size();
    entries_.resize(at + entrySize_);
    key_.write(record, entries_.data() + at);
    for (std::size_t byte = 0; byte < placeSize; ++byte)
        entries_[at + keySize_ + byte] = static_cast<char>(place >> 8 * (placeSize - 1 - byte));
    if (entries_.size() == run_ * entrySize_)
        writeRun();
}

std::uint32_t RecordKeys::placeOf(std::string_view entry) const {
    std::uint32_t place = 0;
    for (const char byte : entry.substr(keySize_))
        place = place << 8 | static_cast<unsigned char>(byte);
    return place;
}

// Places rise, so a point's keys in their order are entries in theirs, and cost no sort.
std::vector<std::uint32_t> RecordKeys::sortedRun() const {
    const std::size_t count = entries_.size() / entrySize_;
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    const auto entry = [&](std::uint32_t number) { return entries_.data() + std::size_t{number} * entrySize_; };
    const auto before = [&](std::uint32_t one, std::uint32_t other) {
        return std::memcmp(entry(one), entry(other), entrySize_) < 0;
    };
    if (!std::ranges::is_sorted(order, before))
        std::ranges::sort(order, before);
    return order;
}

void RecordKeys::writeRun() {
    if (!scratch_)
        scratch_.emplace(scratchPath_, files_);
    const std::uint64_t offset = runs_.empty() ? 0 : runs_.back().offset + runs_.back().count * entrySize_;
    const std::vector<std::uint32_t> order = sortedRun();
    std::string block;
    std::uint64_t written = offset;
    for (const std::uint32_t number : order) {
        block.append(entries_, std::size_t{number} * entrySize_, entrySize_);
        if (block.size() + entrySize_ > blockSize) {
            scratch_->file().write(written, block);
            written += block.size();
            block.clear();
        }
    }
    scratch_->file().write(written, block);
    runs_.push_back({offset, order.size()});
    entries_.clear();
}

/// Takes the entries in the order of their keys, and keeps the records that come more than once.
class RecordKeys::Gathering {
public:
    Gathering(const RecordKeys& keys, std::size_t records, std::size_t places)
        : keys_(keys), records_(records), places_(places) {}

    void take(std::string_view entry) {
        const std::string_view key = entry.substr(0, keys_.keySize_);
        if (count_ == 0 || key != std::string_view(current_.key)) {
            close();
            current_ = {std::string(key), {}, 0};
        }
        if (current_.places.size() < places_)
            current_.places.push_back(keys_.placeOf(entry));
        ++count_;
    }

    AllTwins done() {
        close();
        return std::move(found_);
    }

private:
    void close() {
        if (count_ > 1) {
            current_.count = count_;
            if (found_.named.size() < records_)
                found_.named.push_back(std::move(current_));
            else
                ++found_.more;
        }
        count_ = 0;
    }

    const RecordKeys& keys_;
    std::size_t records_;
    std::size_t places_;
    Twins current_;
    std::uint64_t count_ = 0;
    AllTwins found_;
};

RecordKeys::AllTwins RecordKeys::twins(std::size_t records, std::size_t places) {
    Gathering found(*this, records, places);
    if (runs_.empty()) {
        for (const std::uint32_t number : sortedRun())
            found.take(std::string_view(entries_).substr(std::size_t{number} * entrySize_, entrySize_));
        return found.done();
    }
    if (!entries_.empty())
        writeRun();
    entries_ = std::string();

    std::vector<RunReader> readers;
    readers.reserve(runs_.size());
    for (const Run& run : runs_)
        readers.emplace_back(scratch_->file(), run, entrySize_);
    const auto after = [&](std::size_t one, std::size_t other) {
        return readers[one].entry() > readers[other].entry();
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(after)> next(after);
    for (std::size_t reader = 0; reader < readers.size(); ++reader)
        next.push(reader);
    while (!next.empty()) {
        RunReader& reader = readers[next.top()];
        next.pop();
        found.take(reader.entry());
        reader.advance();
        if (!reader.done())
            next.push(static_cast<std::size_t>(&reader - readers.data()));
    }
    return found.done();
}

std::uint64_t RecordKeys::scratchFor(std::uint64_t rows) const {
    return rows < run_ ? 0 : rows * entrySize_;
}

} // namespace quorvane::exchange
