/*
 * Opens, creates, reads and appends to tables by passing the work to a Store, which a Table shares
 * with the cursors and batches it makes. Opening goes through openStore, whose null result means
 * that the table is in use. Most reads run as a lambda inside Store::read, which is told whether
 * rows or the index are needed, while scans go to scanRows. A single append is a Transaction of
 * its own.
 */
#include "table/table.h"

#include "table/file_names.h"
#include "table/storage/journal.h"
#include "table/storage/opening.h"
#include "table/storage/transaction.h"

#include <map>

namespace quorvane::table {
namespace {

// Turns the null of openStore into an InUse Error, where openExclusive hands it on as an empty
// optional. A null `declared` means that no schema is asked for.
std::shared_ptr<Store> openShared(FileSystem& files, const Location& location, const Schema* declared) {
    if (auto store = openStore(files, location, LockMode::Shared, declared))
        return store;
    throw Error(Error::Kind::InUse, location.directory / location.file);
}

} // namespace

Table Table::open(const Path& directory, const Schema& schema, FileSystem& files) {
    return Table(openShared(files, {directory, schema.file()}, &schema));
}

Table Table::open(const Path& file, FileSystem& files) {
    return Table(openShared(files, Location::of(file), nullptr));
}

std::optional<Table> Table::openExclusive(const Path& directory, const Schema& schema, FileSystem& files) {
    auto store = openStore(files, {directory, schema.file()}, LockMode::Exclusive, &schema);
    return store ? std::optional(Table(std::move(store))) : std::nullopt;
}

std::optional<Table::Path> Table::unwritableFile(const Path& directory, const std::vector<const Schema*>& schemas,
                                                 FileSystem& files) {
    std::map<Path, FolderNames> folders; // each read once: most tables lack a memo file and a journal
    for (const Schema* schema : schemas) {
        const Path declared = directory / schema->file();
        const Path folder = resolveCase(declared.parent_path());
        // try_emplace builds a FolderNames only for a folder not met before. References into a
        // std::map stay valid as it grows, so `names` survives later insertions.
        const FolderNames& names = folders.try_emplace(folder, folder).first->second;
        const auto dbf = names.find(declared.filename());
        if (!dbf)
            continue;
        // The journal goes by the very name of the table, as a change makes it.
        const std::optional<Path> found[] = {dbf, names.find(Path(declared.filename()).replace_extension(".cdx")),
                                             names.find(Path(declared.filename()).replace_extension(".fpt")),
                                             names.holds(Journal::pathFor(*dbf).filename())};
        for (const auto& file : found) {
            try {
                if (!file || files.open(*file, FileSystem::IfMissing::Fail)->writable())
                    continue;
            } catch (const Error& error) {
                if (error.kind() == Error::Kind::Missing) // a journal that a closing handle has just removed
                    continue;
            }
            // Reached when the file opened for reading only, and after any Error but Missing: a
            // file that cannot be opened at all is reported as well. The array's order decides
            // which file of a table is named first.
            return file;
        }
    }
    return std::nullopt;
}

Table Table::create(const Path& directory, const Schema& schema, FileSystem& files) {
    createFiles(files, {directory, schema.file()}, schema);
    return open(directory, schema, files);
}

Table Table::create(const Path& file, const Layout& layout, FileSystem& files) {
    createFiles(files, Location::of(file), layout);
    return open(file, files);
}

const Table::Path& Table::path() const {
    return store_->dbf().path();
}

std::vector<Table::Path> Table::dataFiles() const {
    // Goes by the columns and not by what is on the disk, so a table without memo columns gives
    // one path.
    if (layout().memoColumns().empty())
        return {path()};
    return {path(), companionOf(path(), ".fpt")};
}

const Layout& Table::layout() const {
    return store_->layout();
}

std::vector<Tag> Table::tags() const {
    return store_->read(Store::Need::Index, [&] { return tagsOf(*store_); });
}

RecordNumber Table::size() const {
    return store_->read(Store::Need::Rows, [&] { return store_->stamp().count; });
}

Cursor Table::cursor(Walk walk) const {
    return {store_, "", std::move(walk)};
}

// Only the name of the tag is passed on; the key that `order` carries plays no part here.
Cursor Table::cursor(const Tag& order, Walk walk) const {
    return {store_, order.name(), std::move(walk)};
}

Row Table::read(RecordNumber record) const {
    auto row = store_->read(Store::Need::Rows, [&] { return readRow(*store_, record); });
    // noSuchRow has to throw, as the next line takes the row out of the optional unchecked.
    if (!row)
        noSuchRow(*store_, record);
    return std::move(*row);
}

std::optional<Row> Table::find(const Tag& tag, const Key& key) const {
    return store_->read(Store::Need::Index, [&]() -> std::optional<Row> {
        const Index::Entry& indexed = tagOf(*store_, tag.name());
        const std::string wanted = wholeKey(key, indexed.tree.shape());
        Bound from{wanted};
        while (auto found = readNearest(*store_, indexed, from, wanted)) {
            if (!found->row.deleted())
                return std::move(found->row);
            // The next search starts behind this entry; with the entry itself included, it would
            // find the same deleted row for ever. If two rows have the key and the first is
            // deleted, the first pass lands here and the second returns the other row.
            from = {std::move(found->entry), false};
        }
        return std::nullopt;
    });
}

std::optional<Row> Table::findFirst(const Filter& filter) const {
    Cursor rows = cursor({.filter = filter});
    return rows.first() ? std::optional(rows.row()) : std::nullopt;
}

void Table::scan(const std::function<void(const RowView&)>& visit) const {
    scanRows(*store_, [&](const RowView& row) {
        if (!row.deleted())
            visit(row);
    });
}

void Table::scanWithDeleted(const std::function<void(const RowView&)>& visit) const {
    scanRows(*store_, visit);
}

std::size_t Table::count(const Filter& filter) const {
    std::size_t count = 0;
    // The condition adds 0 or 1. The filter is not called for deleted rows, and an empty one lets
    // every other row count: of 10 rows with 2 deleted, this gives 8 where size() gives 10.
    scanRows(*store_, [&](const RowView& row) { count += !row.deleted() && (!filter || filter(row)); });
    return count;
}

RecordNumber Table::append(const RowView& row) {
    Transaction transaction(store_);
    const RecordNumber record = transaction.append(row);
    // The number is returned only after the commit, so a caller never holds one for a row whose
    // commit threw.
    transaction.commit();
    return record;
}

Batch Table::batch() {
    return Batch(store_);
}

} // namespace quorvane::table
