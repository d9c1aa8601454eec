#include "table/storage/transaction.h"

#include <algorithm>

namespace quorvane::table {
namespace {

constexpr std::size_t newRowsBuffer = 1 << 20;
constexpr std::size_t longestStretch = 64 << 10;
constexpr std::size_t comparedAtOnce = 32;

void requireLayout(const Store& store, const RowView& row) {
    if (row.layout() != store.layout())
        throw Error(Error::Kind::Mismatch, store.dbf().path(), "el registro es de otra tabla");
}

} // namespace

Transaction::Transaction(std::shared_ptr<Store> store)
    : store_(std::move(store)), changing_(store_->beginChange(Store::Need::WritableIndex)), after_(store_->stamp()),
      keys_(tagsOf(*store_), after_.count), row_(*store_) {}

Transaction::~Transaction() {
    // Gives back the room of rows that never arrived, this transaction's or those of one that was cut off.
    ifPossible([&] {
        const auto writer = store_->holdWriter(Store::Need::Rows);
        const std::uint64_t size = store_->header().endOf(store_->stamp().count) + Header::endMark.size();
        if (store_->dbf().size() > size)
            store_->dbf().resize(size);
    });
}

RecordNumber Transaction::append(const RowView& row) {
    requireLayout(*store_, row);
    const RecordNumber record = after_.count + 1;
    // Each row needs its lock byte too, and where locks are mandatory no data may lie under those.
    requireBelowLimit(store_->dbf(), store_->header().endOf(record) + record);
    if (newRows_.size() >= newRowsBuffer)
        writeNewRows();

    const std::string bytes = bytesToStore(row, nullptr);
    keys_.note(record, nullptr, row);
    newRows_ += bytes;
    if (after_.count == store_->stamp().count) { // the end mark keeps its place until the commit
        rewrites_[store_->header().offsetOf(record)] = bytes.substr(0, 1);
        newRows_[0] = Header::endMark[0];
    }
    after_.edition = checksum(after_.edition, bytes);
    return after_.count = record;
}

void Transaction::rewrite(RecordNumber record, const RowView& row) {
    requireLayout(*store_, row);
    const std::string stored = storedBytes(record);
    const RowView before = current(record, stored);
    const std::string bytes = bytesToStore(row, &before);
    if (bytes == before.bytes())
        return;
    // Without an index at hand there is no telling which cells are keys.
    if (keys_.note(record, &before, row) || !store_->index())
        after_.edition = checksum(after_.edition + record, bytes);
    noteDifferences(store_->header().offsetOf(record), stored, bytes);
}

Row Transaction::read(RecordNumber record) {
    return current(record, storedBytes(record));
}

void Transaction::commit() {
    commitInGroup({}, {});
    buildIndexIfDue();
}

void Transaction::commitInGroup(const std::filesystem::path& group, const std::function<void()>& rest) {
    if (rewrites_.empty()) {
        if (rest)
            rest();
        return;
    }
    writeNewRows();
    if (wroteMemos_)
        store_->memos().confirm();

    std::optional<std::vector<Patch>> pages;
    try {
        pages = indexChanges();
        const std::span<const Patch> patches = pages ? *pages : std::span<const Patch>();
        File* const cdx = patches.empty() ? nullptr : &store_->index()->file();
        const auto preserve = [&](Journal& journal) {
            forEachStretch([&](const Patch& stored, Rewrites rewrites) {
                for (const auto& [offset, bytes] : rewrites)
                    journal.preserve(Journal::Target::Table, offset,
                                     std::string_view(stored.bytes).substr(offset - stored.offset, bytes.size()));
            });
            for (const Patch& patch : patches)
                journal.preserve(Journal::Target::Index, patch.offset, patch.bytes.size());
        };
        const auto write = [&] {
            forEachStretch([&](Patch& stretch, Rewrites rewrites) {
                for (const auto& [offset, bytes] : rewrites)
                    stretch.bytes.replace(offset - stretch.offset, bytes.size(), bytes);
                store_->dbf().write(stretch.offset, stretch.bytes);
            });
            for (const Patch& patch : patches)
                cdx->write(patch.offset, patch.bytes);
        };
        store_->change(
            {.after = after_, .index = cdx, .preserve = preserve, .write = write, .group = group, .rest = rest});
    } catch (...) {
        store_->forgetIndex(); // its trees have the keys of rows that did not arrive
        throw;
    }
    rewrites_.clear();
    indexDue_ = !pages;
}

void Transaction::buildIndexIfDue() {
    // The rows are on the disk, so this is a success even if the build has to be left to the next use of a tag.
    if (std::exchange(indexDue_, false)) {
        store_->forgetIndex();
        ifPossible([&] { store_->buildIndex(); });
    }
}

std::string Transaction::storedBytes(RecordNumber record) {
    if (record == 0 || record > after_.count)
        noSuchRow(*store_, record);
    const std::size_t rowSize = store_->layout().rowSize();
    const std::uint64_t offset = store_->header().offsetOf(record);
    if (record > store_->stamp().count) {
        writeNewRows();
        return readExactly(store_->dbf(), offset, rowSize);
    }

    // Bulk work mostly goes from each row to the next: the longer it has, the further ahead it is worth reading.
    const std::size_t rowsAhead = ahead_.size() / rowSize;
    if (record < firstAhead_ || record >= firstAhead_ + rowsAhead) {
        const std::size_t wanted = record == firstAhead_ + rowsAhead ? 2 * rowsAhead : 1;
        const std::size_t rows =
            std::min<std::size_t>({wanted, RowBlock::capacity(store_->layout()), store_->stamp().count - record + 1});
        ahead_ = readExactly(store_->dbf(), offset, rows * rowSize);
        firstAhead_ = record;
    }
    return ahead_.substr((record - firstAhead_) * rowSize, rowSize);
}

/// The row that has those bytes in the file, with any rewrite of it. Good until the next call.
RowView Transaction::current(RecordNumber record, std::string bytes) {
    const std::uint64_t start = store_->header().offsetOf(record);
    for (auto each = rewrites_.lower_bound(start); each != rewrites_.end() && each->first < start + bytes.size();
         ++each)
        bytes.replace(each->first - start, each->second.size(), each->second);
    row_.assign(record, bytes);
    return row_[0];
}

std::string Transaction::bytesToStore(const RowView& row, const RowView* before) {
    std::string bytes(row.bytes());
    for (const Column& column : store_->layout().memoColumns()) {
        const bool kept = before && before->text(column) == row.text(column);
        wroteMemos_ = wroteMemos_ || !kept;
        bytes.replace(column.offset(), column.width(),
                      kept ? std::string(before->raw(column)) : store_->memos().add(column, row.text(column)));
    }
    return bytes;
}

void Transaction::writeNewRows() {
    if (!newRows_.empty())
        store_->dbf().write(store_->header().endOf(after_.count) - newRows_.size(), newRows_);
    newRows_.clear();
}

/// Marking a record changes a byte at one end of it and a few at the other: what lies between is not kept.
void Transaction::noteDifferences(std::uint64_t offset, std::string_view stored, std::string_view bytes) {
    rewrites_.erase(rewrites_.lower_bound(offset), rewrites_.lower_bound(offset + stored.size()));
    const auto differs = [&](std::size_t at) {
        return stored.substr(at, comparedAtOnce) != bytes.substr(at, comparedAtOnce);
    };
    for (std::size_t from = 0, to = 0; from < bytes.size(); from = to + comparedAtOnce) {
        for (to = from; to < bytes.size() && differs(to);)
            to += comparedAtOnce;
        if (to > from)
            rewrites_.emplace(offset + from, bytes.substr(from, to - from));
    }
}

/// Visits the stored bytes under the rewrites. Those of neighbouring rows make one stretch, read and written at once.
void Transaction::forEachStretch(const std::function<void(Patch&, Rewrites)>& visit) const {
    for (auto first = rewrites_.begin(), last = first; first != rewrites_.end(); first = last) {
        const std::uint64_t start = first->first;
        std::uint64_t end = start;
        for (;
             last != rewrites_.end() && last->first <= end + store_->layout().rowSize() && end < start + longestStretch;
             ++last)
            end = last->first + last->second.size();
        Patch stored{start, readExactly(store_->dbf(), start, end - start)};
        visit(stored, {first, last});
    }
}

/// Nothing when the index is to be built afresh: the new edition then leaves its seal broken.
std::optional<std::vector<Patch>> Transaction::indexChanges() {
    if (!store_->index() || after_.edition == store_->stamp().edition)
        return std::vector<Patch>();
    if (!keys_.applyTo(*store_->index()))
        return std::nullopt;
    return store_->index()->takeChanges(after_);
}

} // namespace quorvane::table
