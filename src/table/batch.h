#pragma once

#include "table/file.h"
#include "table/tag.h"

#include <functional>
#include <initializer_list>

namespace quorvane::table {

class Store;

/// Any number of appends and rewrites that reach the table together at commit(), with one round of syncs, or not at
/// all: dropping the batch, an Error or a kill leaves the table as it was.
///
/// While it lives nobody else writes to the table (they wait), so what is read meanwhile stays true. Cursors and
/// scans, its own table's too, go on seeing the table as it was before the batch. Never wait for the clerk inside one.
class Batch {
public:
    Batch(Batch&&) noexcept;
    Batch& operator=(Batch&&) noexcept;
    ~Batch();

    RecordNumber append(const RowView& row);
    /// False, and nothing done, when someone holds that row's lock. A row that is no different costs no write.
    [[nodiscard]] bool rewrite(RecordNumber record, const RowView& row);
    /// The row with what this batch has done to it; also one that it appended.
    Row read(RecordNumber record);
    /// A row, not deleted, of exactly that key, as read() gives it. Rows that this batch appended are found too; a
    /// key that it changed is not found under its new value.
    [[nodiscard]] std::optional<Row> find(const Tag& tag, const Key& key);
    /// Ends the batch.
    void commit();

private:
    friend class Table;
    friend void commitTogether(std::initializer_list<std::reference_wrapper<Batch>> batches);
    explicit Batch(std::shared_ptr<Store> store);

    struct State;
    State& state() const;

    std::unique_ptr<State> state_;
};

/// Commits batches of tables of one directory as one change: after a failure, a kill or a power cut at any moment, all
/// of them or none. Each batch ends, as by its own commit(). Whoever next opens any of the tables finds it as the
/// others.
///
/// Each batch holds its table's writer's lock from its beginning, so wherever batches are committed together they
/// are begun in one fixed order, or two workstations may wait for each other until one gives up.
void commitTogether(std::initializer_list<std::reference_wrapper<Batch>> batches);

/// Removes from the folder the files that tie together the commits of several tables, once no commit on any workstation
/// is writing them: first settling, as an opening of the table would, each change that was cut off under one and still
/// needs it. The commit removes its own file, and opening a table removes those of its folder that no change needs. It
/// never fails: what stays, the next one removes.
void tidyGroups(const std::filesystem::path& folder, FileSystem& files = systemFiles());

} // namespace quorvane::table
