#pragma once

#include "table/storage/store.h"

/// Reading the rows of a Store.
namespace quorvane::table {

/// Rows that lie side by side, as they were read.
class RowBlock final : private MemoSource {
public:
    explicit RowBlock(Store& store) : store_(store) {}

    /// Reads up to that many rows, as many as the table has. For use inside Store::read().
    void load(RecordNumber first, RecordNumber count);
    /// Takes one row that is not in the file as it stands.
    void assign(RecordNumber record, std::string_view bytes);

    RecordNumber size() const { return size_; }
    /// The row of that place in the block. Its memos are read when asked for.
    RowView operator[](RecordNumber i) const;

    /// How many rows make a block that is worth a system call and still fits the processor's cache.
    static RecordNumber capacity(const Layout& layout);

private:
    std::string_view memo(const Column& column, std::string_view cell) const override;

    Store& store_;
    RecordNumber first_ = 1;
    RecordNumber size_ = 0;
    std::string bytes_;
    mutable std::map<std::string, std::string, std::less<>> memos_; ///< of the row last asked for, by cell
};

/// Nothing when the table has no such row. For use inside Store::read().
std::optional<Row> readRow(Store& store, RecordNumber record);
[[noreturn]] void noSuchRow(const Store& store, RecordNumber record);

/// Visits every row that the table has at the start, deleted or not. Each row is whole, though one may be from
/// before another workstation's change and the next from after it.
void scanRows(Store& store, const std::function<void(const RowView&)>& visit);

/// A row and its entry in a tag.
struct IndexedRow {
    std::string entry;
    Row row;
};

/// The row of the nearest entry from the bound on, if that entry begins with `within`. For use inside Store::read().
std::optional<IndexedRow> readNearest(Store& store, const Index::Entry& tag, const Bound& bound,
                                      std::string_view within);

/// For use inside Store::read().
std::vector<Tag> tagsOf(const Store& store);
/// A missing tag is an Error. For use inside Store::read().
Index::Entry& tagOf(Store& store, std::string_view name);

/// The key as the tag would hold it. One that is too long stays so, and is the beginning of no key.
std::string wholeKey(const Key& key, KeyShape shape);

} // namespace quorvane::table
