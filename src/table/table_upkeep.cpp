/*
 * Checks, copies, packs, empties and indexes a table as a whole, working through its Store.
 * Packing and emptying both end in shorten(), which drops the index, changes the stamp and the
 * rows as one change, then cuts the file and builds the index again. Both return false at once
 * while this store has rows locked, and otherwise work inside whileAlone(). Copying goes through
 * appendFrom(), which converts each row and commits them all in one transaction.
 */
#include "table/conversion.h"
#include "table/storage/transaction.h"
#include "table/table.h"

/// What a Table does to all its rows at once.
namespace quorvane::table {
namespace {

/// Makes the table end after that many rows, once `write` has put them in their places, and builds its index.
void shorten(Store& store, RecordNumber count, const std::function<void(Journal&)>& preserve,
             const std::function<void()>& write) {
    Stamp after = store.stamp();
    after.count = count;
    after.edition = checksum(after.edition, little(4, count));
    store.forgetIndex();
    store.change({.after = after, .preserve = preserve, .write = write});
    ifPossible([&] {
        // Comes after the change, when the rows past the new count are no longer part of the
        // table. The length leaves room for the end mark behind the last row.
        store.dbf().resize(store.header().endOf(count) + Header::endMark.size());
        store.buildIndex();
    });
}

/// Writes the rows that are not deleted over those that are.
void closeGaps(Store& store, RecordNumber firstGap) {
    const RecordNumber capacity = RowBlock::capacity(store.layout());
    std::uint64_t offset = store.header().offsetOf(firstGap);
    RowBlock block(store);
    // Runs to the count in the stamp, which must still be the one from before the shortening, or
    // the last rows would not be moved.
    for (RecordNumber first = firstGap; first <= store.stamp().count; first += capacity) {
        block.load(first, capacity);
        std::string kept;
        for (RecordNumber i = 0; i < block.size(); ++i)
            if (!block[i].deleted())
                kept += block[i].bytes();
        // The offset never passes the start of the block just read, as no more is written than was
        // read, so rows still to be loaded are not overwritten.
        store.dbf().write(offset, kept);
        offset += kept.size();
    }
}

// The value is dropped: reading the cell as its type is the check. A text cell matches no branch
// and is not read.
void verifyCell(const RowView& row, const Column& column) {
    if (column.type() == Type::Number)
        row.number(column);
    else if (column.type() == Type::Date)
        row.date(column);
    else if (column.type() == Type::Logical)
        row.logical(column);
    else if (column.type() == Type::Memo)
        row.text(column);
}

/// Each entry is checked against its row as it is read, and no two are equal; so a tag is right if none is lacking.
void verifyTag(Store& store, const Index::Entry& tag) {
    RecordNumber entries = 0;
    Bound from;
    while (auto found = readNearest(store, tag, from, "")) {
        // The next search starts from the entry just read and must leave it out, or the loop would
        // find it for ever.
        from = {std::move(found->entry), false};
        ++entries;
    }
    if (tag.header.plain && entries != store.stamp().count)
        store.index()->damaged();
}

} // namespace

void Table::verify() const {
    // Held to the end of the function, so that the tags are counted against the same rows that
    // were scanned.
    const auto still = store_->holdWriter(Store::Need::Index);
    scanRows(*store_, [](const RowView& row) {
        for (const Column& column : row.layout().columns())
            verifyCell(row, column);
    });
    for (const Tag& tag : tagsOf(*store_))
        verifyTag(*store_, tagOf(*store_, tag.name()));
}

std::size_t Table::appendFrom(const Table& source, const Filter& filter) {
    Conversion convert(source.layout(), layout());
    Transaction transaction(store_);
    std::size_t appended = 0;
    source.scan([&](const RowView& row) {
        if (filter && !filter(row))
            return;
        transaction.append(convert(row));
        ++appended;
    });
    // An exception from the scan, the filter or the conversion leaves before this line, with
    // nothing committed.
    transaction.commit();
    return appended;
}

Table Table::copyTo(const Path& file, const Filter& filter) const {
    Table copy = create(file, layout(), store_->files());
    const auto still = store_->holdWriter(Store::Need::Rows);
    copy.appendFrom(*this, filter);
    return copy;
}

bool Table::pack() {
    return store_->lockedRows.empty() && store_->whileAlone([&] {
        const auto changing = store_->beginChange(Store::Need::WritableIndex);
        RecordNumber firstGap = 0, kept = 0;
        scanRows(*store_, [&](const RowView& row) {
            if (!row.deleted())
                ++kept;
            else if (firstGap == 0)
                firstGap = row.record();
        });
        if (firstGap == 0)
            return;
        const std::uint64_t start = store_->header().offsetOf(firstGap);
        // Only the places that are overwritten and stay in the table need keeping. With rows 2 and
        // 4 of five deleted, 3 and 5 move to places 2 and 3, and those two places are preserved.
        const auto preserve = [&](Journal& journal) {
            journal.preserve(Journal::Target::Table, start, store_->header().endOf(kept) - start);
        };
        shorten(*store_, kept, preserve, [&] { closeGaps(*store_, firstGap); });
    });
}

bool Table::clear() {
    return store_->lockedRows.empty() && store_->whileAlone([&] {
        const auto changing = store_->beginChange(Store::Need::WritableIndex);
        shorten(
            *store_, 0, [](Journal&) {}, [] {});
        // Only after the rows are gone, since until then they may still point to their memos.
        if (!layout().memoColumns().empty())
            ifPossible([&] { store_->memos().clear(); });
    });
}

void Table::buildTags(const std::vector<Tag>& tags) {
    const auto changing = store_->beginChange(Store::Need::Rows);
    store_->buildIndex(tags);
}

} // namespace quorvane::table
