#pragma once

#include "table/tag.h"

#include <iterator>

namespace quorvane::table {

class Store;
struct Bound;

/// Which rows a cursor shows, and which way round.
struct Walk {
    /// Only rows whose key begins with this; it costs nothing for the others. Needs a tag.
    std::optional<Key> prefix;
    Filter filter;
    bool descending = false;
    bool withDeleted = false;
};

/// A place among the rows of a table, in stored order or that of a tag: on a row, before the first or past the last.
/// It starts before the first. Cursors are values: a copy moves by itself, and each keeps its table open.
///
/// Each move sees the table as it is at that moment, whoever changed it, and tells whether it ended on a row.
///
///     for (const Row& province : provinces.cursor(kutaprov.byCode, {.prefix = department}))
class Cursor {
public:
    bool first();
    bool last();
    bool next();
    bool previous();

    /// To the first row whose key is `key`, trailing blanks aside. Each seek ends past the last row when it fails.
    [[nodiscard]] bool seek(const Key& key);
    /// To the first row whose key begins with `prefix`.
    [[nodiscard]] bool seekPrefix(const Key& prefix);
    /// To the first row whose key begins with `key` or comes after it in the cursor's direction.
    [[nodiscard]] bool seekNearest(const Key& key);
    /// To that row, even one that the cursor would not show; the next move goes on from its place in the order.
    bool goTo(RecordNumber record);
    /// Reads the current row again.
    bool refresh() { return onRow() && goTo(record()); }

    bool onRow() const { return place_ == Place::OnRow; }
    bool beforeFirst() const { return place_ == Place::BeforeFirst; }
    bool pastLast() const { return place_ == Place::PastLast; }

    /// The row as it was when the cursor reached it; off the rows, a blank one whose record() is 0.
    const Row& row() const { return row_; }
    const Row& operator*() const { return row_; }
    const Row* operator->() const { return &row_; }
    RecordNumber record() const { return row_.record(); }

    /// Takes effect with the next move.
    void setFilter(Filter filter) { walk_.filter = std::move(filter); }

    /// A range-for moves the cursor itself, from the first row.
    struct Iterator {
        Cursor* cursor;
        const Row& operator*() const { return cursor->row(); }
        void operator++() { cursor->next(); }
        bool operator==(std::default_sentinel_t) const { return !cursor->onRow(); }
    };
    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

private:
    friend class Table;
    enum class Place { BeforeFirst, OnRow, PastLast };
    enum class Match { Whole, Prefix, Nearest };

    Cursor(std::shared_ptr<Store> store, std::string tag, Walk walk);

    bool start(bool onward);
    bool step(bool onward);
    bool search(const Key& key, Match match);
    std::string fitted(const Key& key, bool whole) const;
    bool moveStored(RecordNumber from, bool onward);
    bool moveIndexed(Bound bound, const std::string& within, bool onward);
    bool shown(const RowView& row) const;
    bool arrive(Row row, std::string entry);
    bool leave(bool onward);

    std::shared_ptr<Store> store_;
    std::string tag_;
    Walk walk_;
    std::size_t keySize_ = 0;
    char padding_ = ' ';
    std::string range_; ///< what every key shown begins with
    Place place_ = Place::BeforeFirst;
    Row row_;
    std::string entry_; ///< the row's, in the tag
};

} // namespace quorvane::table
