/*
 * Reads rows of a table by record number, in blocks, or through an entry of a tag. RowBlock does
 * the reading for the rest: load() fills its bytes, and operator[] gives a view into them that has
 * the block as its source of memos. So a view must not outlast its block or the next load().
 * Record numbers count from 1, places in a block from 0.
 */
#include "table/storage/rows.h"

#include "table/table.h"

#include <algorithm>

namespace quorvane::table {

void RowBlock::load(RecordNumber first, RecordNumber count) {
    const RecordNumber last = store_.stamp().count;
    first_ = first;
    // Cut to the rows there are: of 10 rows, load(8, 5) keeps 3 and load(11, 1) none.
    size_ = first == 0 || first > last ? 0 : std::min(count, last - first + 1);
    bytes_.resize(size_ * store_.layout().rowSize());
    readExactly(store_.dbf(), store_.header().offsetOf(first), bytes_);
}

void RowBlock::assign(RecordNumber record, std::string_view bytes) {
    first_ = record;
    size_ = 1;
    bytes_ = bytes;
}

RowView RowBlock::operator[](RecordNumber i) const {
    const char* const bytes = &bytes_[i * store_.layout().rowSize()];
    if (!DeclaredRows::readable(bytes[0]))
        throw Error(Error::Kind::Damaged, store_.dbf().path(),
                    "el registro " + std::to_string(first_ + i) + " es ilegible");
    // What memo() returned for the row asked for before points into this map, and ends here.
    if (!memos_.empty())
        memos_.clear();
    return {store_.layout(), bytes, first_ + i, this};
}

RecordNumber RowBlock::capacity(const Layout& layout) {
    // Rows of 100 bytes give 131072 / 100 = 1310.
    return static_cast<RecordNumber>((128 << 10) / layout.rowSize());
}

std::string_view RowBlock::memo(const Column& column, std::string_view cell) const {
    // A cell as it is in a blank row has no text, so the memo file is not touched.
    if (cell == store_.layout().blankRow().substr(column.offset(), column.width()))
        return {};
    auto found = memos_.find(cell);
    if (found == memos_.end())
        found = memos_.emplace(cell, store_.memos().read(cell)).first;
    return found->second;
}

std::optional<Row> readRow(Store& store, RecordNumber record) {
    RowBlock block(store);
    block.load(record, 1);
    return block.size() == 0 ? std::nullopt : std::optional<Row>(block[0]);
}

void noSuchRow(const Store& store, RecordNumber record) {
    throw Error(Error::Kind::Mismatch, store.dbf().path(), "no existe el registro " + std::to_string(record));
}

void scanRows(Store& store, const std::function<void(const RowView&)>& visit) {
    const RecordNumber last = store.read(Store::Need::Rows, [&] { return store.stamp().count; });
    const RecordNumber capacity = RowBlock::capacity(store.layout());
    RowBlock block(store);
    for (RecordNumber first = 1; first <= last; first += capacity) {
        // Each block is a read of its own, and the visits come after it, outside Store::read().
        const RecordNumber size = store.read(Store::Need::Rows, [&] {
            block.load(first, std::min(capacity, last - first + 1));
            return block.size();
        });
        for (RecordNumber i = 0; i < size; ++i)
            visit(block[i]);
    }
}

std::optional<IndexedRow> readNearest(Store& store, const Index::Entry& tag, const Bound& bound,
                                      std::string_view within) {
    auto entry = tag.tree.nearest(bound);
    // An entry goes on after its key with the record number, which an overlong `within` must not
    // match.
    if (!entry || within.size() > tag.tree.shape().size || !entry->starts_with(within))
        return std::nullopt;
    auto row = readRow(store, recordOf(*entry));
    // Rather an error than another person's record.
    if (!row || (store.index()->ours() && !entry->starts_with(tag.tag.key().of(*row))))
        store.index()->damaged();
    return IndexedRow{std::move(*entry), std::move(*row)};
}

std::vector<Tag> tagsOf(const Store& store) {
    std::vector<Tag> tags;
    if (store.index())
        for (const Index::Entry& each : store.index()->tags())
            tags.push_back(each.tag);
    return tags;
}

Index::Entry& tagOf(Store& store, std::string_view name) {
    if (!store.index())
        throw Error(Error::Kind::Mismatch, store.dbf().path(), "falta el índice " + toUtf8(name));
    return store.index()->tag(name);
}

std::string wholeKey(const Key& key, KeyShape shape) {
    std::string bytes = key.bytes();
    // For size 5 padded with spaces, "ab" is filled up to 5 bytes, "abcde  " loses its two spaces,
    // and "abcdef" stays at 6.
    while (bytes.size() > shape.size && bytes.back() == shape.padding)
        bytes.pop_back();
    bytes.resize(std::max(bytes.size(), shape.size), shape.padding);
    return bytes;
}

} // namespace quorvane::table
