/*
 * Moves a cursor through a table, by record number when it has no tag and along the tag's keys
 * otherwise. Moves in order come down to moveStored() or moveIndexed(), while goTo() reads one row
 * directly; a row found is taken in by arrive(), and a failed search ends in leave(). The next
 * step sets out from the record number in row_ or from entry_, so the two must belong to the same
 * row. Rows and index entries are fetched inside store_->read(), anew for each block or entry.
 */
#include "table/cursor.h"

#include "table/storage/rows.h"

#include <algorithm>

// "Onward" is the way from the cursor's first row to its last; "forward" is the way of rising keys or record numbers.
namespace quorvane::table {

Cursor::Cursor(std::shared_ptr<Store> store, std::string tag, Walk walk)
    : store_(std::move(store)), tag_(std::move(tag)), walk_(std::move(walk)), row_(store_->layout()) {
    if (tag_.empty()) {
        if (walk_.prefix)
            throw std::logic_error("a prefix needs a tag");
        return;
    }
    const auto [shape, descending] = store_->read(Store::Need::Index, [&] {
        const TagHeader& header = tagOf(*store_, tag_).header;
        return std::pair(header.shape, header.descending);
    });
    // Both must be set before fitted() is called, here for range_ and later in each search.
    keySize_ = shape.size;
    padding_ = shape.padding;
    // From here on the flag tells the direction through the stored keys: a plain walk along a
    // descending tag turns it to true, and a descending walk along one turns it to false.
    walk_.descending = walk_.descending != descending; // another program's descending tag is stored ascending
    if (walk_.prefix)
        range_ = fitted(*walk_.prefix, false);
}

bool Cursor::first() {
    return start(true);
}

bool Cursor::last() {
    return start(false);
}

bool Cursor::next() {
    // Past the last row it stays there and gives false; only previous() leads back.
    return beforeFirst() ? first() : onRow() && step(true);
}

bool Cursor::previous() {
    return pastLast() ? last() : onRow() && step(false);
}

bool Cursor::seek(const Key& key) {
    return search(key, Match::Whole);
}

bool Cursor::seekPrefix(const Key& prefix) {
    return search(prefix, Match::Prefix);
}

bool Cursor::seekNearest(const Key& key) {
    return search(key, Match::Nearest);
}

bool Cursor::goTo(RecordNumber record) {
    auto found =
        store_->read(tag_.empty() ? Store::Need::Rows : Store::Need::Index, [&]() -> std::optional<IndexedRow> {
            auto row = readRow(*store_, record);
            if (!row)
                return std::nullopt;
            if (tag_.empty())
                return IndexedRow{{}, std::move(*row)};
            const auto& key = tagOf(*store_, tag_).header.key;
            if (!key)
                throw Error(Error::Kind::Mismatch, store_->dbf().path(),
                            "no se entiende la clave del índice " + toUtf8(tag_));
            // Builds the row's entry, its key followed by its record number, so that step() can go
            // on from here even when the filter or a deletion mark would hide the row.
            return IndexedRow{key->of(*row) + big(recordNumberSize, record), std::move(*row)};
        });
    return found ? arrive(std::move(found->row), std::move(found->entry)) : leave(true);
}

Cursor::Iterator Cursor::begin() {
    first();
    return {this};
}

bool Cursor::start(bool onward) {
    if (!tag_.empty())
        return moveIndexed({}, range_, onward);
    const bool forward = onward != walk_.descending;
    // An empty table walked backwards starts from 0, at which moveStored() finds nothing.
    return moveStored(forward ? 1 : store_->read(Store::Need::Rows, [&] { return store_->stamp().count; }), onward);
}

bool Cursor::step(bool onward) {
    if (!tag_.empty())
        return moveIndexed({.target = entry_, .inclusive = false}, range_, onward);
    // Going back from record 1 gives 0, which moveStored() takes as the end.
    return moveStored(onward != walk_.descending ? record() + 1 : record() - 1, onward);
}

bool Cursor::search(const Key& key, Match match) {
    if (tag_.empty())
        throw std::logic_error("a seek needs a tag");
    // The key need not lie inside range_; moveIndexed() brings a bound from outside to the near
    // end.
    if (match == Match::Nearest)
        return moveIndexed({.target = key.bytes().substr(0, keySize_)}, range_, true);

    // With range_ "15", a prefix "1" covers the whole range and finds its first row, "1501"
    // narrows the search to itself, and "16" can match nothing shown.
    const std::string within = fitted(key, match == Match::Whole);
    if (range_.starts_with(within))
        return moveIndexed({}, range_, true);
    return within.starts_with(range_) ? moveIndexed({}, within, true) : leave(true);
}

/// The key without any padding that runs past the tag's keys; a whole one is also padded up to their size.
std::string Cursor::fitted(const Key& key, bool whole) const {
    const std::string bytes = wholeKey(key, {keySize_, padding_});
    return whole ? bytes : bytes.substr(0, key.bytes().size());
}

/// Reads ever larger blocks while rows are passed over, so that a filter that takes few of them still goes quickly.
bool Cursor::moveStored(RecordNumber from, bool onward) {
    const bool forward = onward != walk_.descending;
    RowBlock block(*store_);
    for (RecordNumber wanted = 1; from != 0; wanted = std::min(wanted * 4, RowBlock::capacity(store_->layout()))) {
        // Backwards from record 10 the blocks are 10, then 6 to 9, then 1 to 5. The count never
        // exceeds what is left, so the subtraction below ends at exactly 0 and cannot wrap.
        const RecordNumber count = forward ? wanted : std::min(wanted, from);
        const RecordNumber size = store_->read(Store::Need::Rows, [&] {
            block.load(forward ? from : from - count + 1, count);
            return block.size();
        });
        // The block is always loaded in rising order, so a backward walk reads it from its end.
        for (RecordNumber i = 0; i < size; ++i)
            if (const RowView row = block[forward ? i : size - 1 - i]; shown(row))
                return arrive(row, {});
        // A short block going forward means that the table ended inside it.
        if (forward && size < count)
            break;
        from = forward ? from + count : from - count;
    }
    return leave(onward);
}

/// Goes to the nearest row shown, from the bound on, among those whose keys begin with `within`.
bool Cursor::moveIndexed(Bound bound, const std::string& within, bool onward) {
    bound.forward = onward != walk_.descending;
    // Within "15" going forward, a target "12" lies before the range and is replaced by its start,
    // while "17" lies beyond it and stays. An empty target, as start() passes, also becomes the
    // near end.
    const int side = bound.target.compare(0, within.size(), within);
    if (within.starts_with(bound.target) || (bound.forward ? side < 0 : side > 0)) // from outside, to their near end
        bound = {within, true, bound.forward};

    while (auto found = store_->read(Store::Need::Index,
                                     [&] { return readNearest(*store_, tagOf(*store_, tag_), bound, within); })) {
        if (shown(found->row))
            return arrive(std::move(found->row), std::move(found->entry));
        // Goes on from the entry just passed over, which is itself left out; otherwise the same
        // row would come up forever.
        bound = {std::move(found->entry), false, bound.forward};
    }
    return leave(onward);
}

bool Cursor::shown(const RowView& row) const {
    // The filter is not asked about a deleted row unless the walk includes those.
    return (walk_.withDeleted || !row.deleted()) && (!walk_.filter || walk_.filter(row));
}

bool Cursor::arrive(Row row, std::string entry) {
    row_ = std::move(row);
    entry_ = std::move(entry);
    place_ = Place::OnRow;
    return true;
}

bool Cursor::leave(bool onward) {
    // Off the rows row_ is blank already. entry_ keeps its old value, which does no harm because
    // step() runs only from a row.
    if (onRow())
        row_ = Row(store_->layout());
    place_ = onward ? Place::PastLast : Place::BeforeFirst;
    return false;
}

} // namespace quorvane::table
