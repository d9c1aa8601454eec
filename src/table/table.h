#pragma once

#include "table/batch.h"
#include "table/cursor.h"
#include "table/error.h"
#include "table/file.h"
#include "table/locks.h"
#include "table/schema.h"

namespace quorvane::table {

/// An open table: a .dbf file, with its .cdx and .fpt. Copies of a Table are one handle, closed with the last of them
/// and of its cursors and locks; each open() makes another, which is to it what another workstation's would be. A
/// handle serves one thread at a time.
///
/// A write that returns is on the disk, with every tag current. One that throws, or is cut off by a kill, has changed
/// nothing. Failures throw an Error. File names resolve without regard to case.
class Table {
public:
    using Path = std::filesystem::path;

    /// Opens a declared table, shared. Its columns must be the declared ones; an index that is missing, stale or
    /// without a declared tag is built there and then. A table held exclusively elsewhere is an Error.
    static Table open(const Path& directory, const Schema& schema, FileSystem& files = systemFiles());
    /// Opens any table, shared, with whatever columns and tags it has.
    static Table open(const Path& file, FileSystem& files = systemFiles());
    /// Likewise, but for this handle alone; nothing when another has it open.
    [[nodiscard]] static std::optional<Table> openExclusive(const Path& directory, const Schema& schema,
                                                            FileSystem& files = systemFiles());
    /// The first file of these declared tables, in their order, that is there and that this process may not write: a
    /// .dbf, .cdx, .fpt or journal. Nothing when each can be written; a table that is not there has none. It writes
    /// nothing and locks nothing.
    [[nodiscard]] static std::optional<Path>
    unwritableFile(const Path& directory, const std::vector<const Schema*>& schemas, FileSystem& files = systemFiles());
    /// Makes an empty table in place of any of that name that nobody has open, and opens it shared.
    static Table create(const Path& directory, const Schema& schema, FileSystem& files = systemFiles());
    static Table create(const Path& file, const Layout& layout, FileSystem& files = systemFiles());

    const Path& path() const;
    /// The .dbf and, if there is one, the .fpt: all that a copy needs, as the index can be built from them.
    std::vector<Path> dataFiles() const;
    const Layout& layout() const;
    std::vector<Tag> tags() const;
    /// The number of the last row: deleted rows count.
    RecordNumber size() const;

    // Reading takes no lock, and no row or table lock holds it up.

    Cursor cursor(Walk walk = {}) const;
    Cursor cursor(const Tag& order, Walk walk = {}) const;
    /// Deleted or not. A record that the table lacks is an Error.
    Row read(RecordNumber record) const;
    /// The first row, not deleted, of exactly that key.
    [[nodiscard]] std::optional<Row> find(const Tag& tag, const Key& key) const;
    /// The first row, not deleted, in stored order.
    [[nodiscard]] std::optional<Row> findFirst(const Filter& filter = {}) const;
    /// Visits each row that is not deleted, in stored order, reading large blocks: the way to count and tabulate.
    void scan(const std::function<void(const RowView&)>& visit) const;
    void scanWithDeleted(const std::function<void(const RowView&)>& visit) const;
    std::size_t count(const Filter& filter = {}) const;
    /// Reads every cell, memo and tag, and throws an Error at the first that is not sound. For tables from outside.
    void verify() const;

    // Writing.

    Row blankRow() const { return Row(layout()); }
    RecordNumber append(const RowView& row);
    /// Nothing when the row is still locked, by whichever handle, after five retries (about half a second).
    [[nodiscard]] std::optional<RowLock> lock(RecordNumber record);
    /// Locks the row, reads it afresh, changes it and saves it. False when the lock is refused.
    [[nodiscard]] bool update(RecordNumber record, const std::function<void(Row&)>& change);
    /// Flags the row as deleted. False when the lock is refused.
    [[nodiscard]] bool remove(RecordNumber record);
    /// Nothing when the table or any row of it is still locked after five retries.
    [[nodiscard]] std::optional<TableLock> lockTable();

    // Bulk work. Each is whole or nothing, and syncs once.

    [[nodiscard]] Batch batch();
    /// The most bytes that a batch of that many appends or rewrites of rows without memo text can take on the
    /// table's disk until its commit returns: rows, tags and journal. See table_room.cpp.
    std::uint64_t roomForBatch(std::uint64_t rows) const;
    /// Appends the rows of `source` that are not deleted and pass the filter, cell by cell by column name, and tells
    /// how many. Columns that it lacks stay blank; a value that does not fit is an Error.
    std::size_t appendFrom(const Table& source, const Filter& filter = {});
    /// A new table without tags, of the rows that are not deleted and pass the filter, as they were at one moment.
    Table copyTo(const Path& file, const Filter& filter = {}) const;
    /// Drops the deleted rows, which renumbers the rest. False when another handle has the table open.
    [[nodiscard]] bool pack();
    /// Drops every row. False when another handle has the table open.
    [[nodiscard]] bool clear();
    /// Builds these tags, each in place of any of its name, and keeps the others: all from one pass over the rows.
    void buildTags(const std::vector<Tag>& tags);

private:
    friend class Replacement;
    explicit Table(std::shared_ptr<Store> store) : store_(std::move(store)) {}

    std::shared_ptr<Store> store_;
};

/// The most bytes that a .dbf beginning with these 32 can account for; nothing when they are no table's header.
std::optional<std::uint64_t> accountedSize(std::string_view header);

/// Where the rows of a .dbf stand, as the 32 bytes that begin it declare them.
struct DeclaredRows {
    std::uint64_t firstAt = 0;
    std::uint64_t rowSize = 0;
    std::uint64_t count = 0;

    /// The most bytes that they account for: the header, the rows and the mark that ends them.
    [[nodiscard]] std::uint64_t size() const;

    /// Whether a row that begins with this byte can be read: it is marked as kept or as deleted.
    static bool readable(char mark) { return mark == ' ' || mark == '*'; }
};
/// Nothing when they are no table's header.
std::optional<DeclaredRows> declaredRows(std::string_view header);
/// The columns that the header of a .dbf declares, from bytes that begin it and reach DeclaredRows::firstAt. When they
/// are no table's header, an Error that names `file`.
Layout declaredLayout(std::string_view header, const std::filesystem::path& file);

} // namespace quorvane::table
