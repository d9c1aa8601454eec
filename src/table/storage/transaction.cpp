#include "table/storage/transaction.h"

#include <algorithm>

namespace quorvane::table {
namespace {

constexpr std::size_t newRowsBuffer = 1 << 20;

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
        rewrites_[record] = {store_->header().offsetOf(record), bytes.substr(0, 1)};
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

    const auto from = std::ranges::mismatch(bytes, stored).in1;
    const auto to = std::mismatch(bytes.rbegin(), std::make_reverse_iterator(from), stored.rbegin()).first.base();
    rewrites_[record] = {store_->header().offsetOf(record) + (from - bytes.begin()), std::string(from, to)};
}

Row Transaction::read(RecordNumber record) {
    return current(record, storedBytes(record));
}

void Transaction::commit() {
    if (rewrites_.empty())
        return;
    writeNewRows();
    if (wroteMemos_)
        store_->memos().file().sync();

    std::optional<std::vector<Patch>> pages;
    try {
        pages = indexChanges();
        const std::span<const Patch> patches = pages ? *pages : std::span<const Patch>();
        File* const cdx = patches.empty() ? nullptr : &store_->index()->file();
        const auto preserve = [&](Journal& journal) {
            for (const auto& [record, patch] : rewrites_)
                journal.preserve(Journal::Target::Table, patch.offset, patch.bytes.size());
            for (const Patch& patch : patches)
                journal.preserve(Journal::Target::Index, patch.offset, patch.bytes.size());
        };
        const auto write = [&] {
            for (const auto& [record, patch] : rewrites_)
                store_->dbf().write(patch.offset, patch.bytes);
            for (const Patch& patch : patches)
                cdx->write(patch.offset, patch.bytes);
        };
        store_->change({.after = after_, .index = cdx, .preserve = preserve, .write = write});
    } catch (...) {
        store_->forgetIndex(); // its trees have the keys of rows that did not arrive
        throw;
    }
    rewrites_.clear();
    // The rows are on the disk, so this is a success even if the build has to be left to the next use of a tag.
    if (!pages) {
        store_->forgetIndex();
        ifPossible([&] { store_->buildIndex(); });
    }
}

std::string Transaction::storedBytes(RecordNumber record) {
    if (record == 0 || record > after_.count)
        noSuchRow(*store_, record);
    if (record > store_->stamp().count)
        writeNewRows();
    return readExactly(store_->dbf(), store_->header().offsetOf(record), store_->layout().rowSize());
}

/// The row that has those bytes in the file, with any rewrite of it. Good until the next call.
RowView Transaction::current(RecordNumber record, std::string bytes) {
    if (const auto found = rewrites_.find(record); found != rewrites_.end()) {
        const Patch& patch = found->second;
        bytes.replace(patch.offset - store_->header().offsetOf(record), patch.bytes.size(), patch.bytes);
    }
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

/// Nothing when the index is to be built afresh: the new edition then leaves its seal broken.
std::optional<std::vector<Patch>> Transaction::indexChanges() {
    if (!store_->index() || after_.edition == store_->stamp().edition)
        return std::vector<Patch>();
    if (!keys_.applyTo(*store_->index()))
        return std::nullopt;
    return store_->index()->takeChanges(after_);
}

} // namespace quorvane::table
