#pragma once

#include "table/storage/key_changes.h"
#include "table/storage/rows.h"

namespace quorvane::table {

/// Gathers appends and rewrites under the writer's lock, and makes them one change. Row locks are not its concern.
///
/// New rows go straight into the file, beyond the count and behind the end mark, where nobody looks: so there may be
/// any number of them, and a full disk shows before anything has been changed. Rewrites wait in memory.
class Transaction {
public:
    explicit Transaction(std::shared_ptr<Store> store);
    ~Transaction();

    RecordNumber append(const RowView& row);
    void rewrite(RecordNumber record, const RowView& row);
    /// With the changes made so far.
    Row read(RecordNumber record);
    void commit();

    Store& store() const { return *store_; }
    /// The number of the last row, with those appended.
    RecordNumber count() const { return after_.count; }

private:
    std::string storedBytes(RecordNumber record);
    RowView current(RecordNumber record, std::string bytes);
    std::string bytesToStore(const RowView& row, const RowView* before);
    void writeNewRows();
    std::optional<std::vector<Patch>> indexChanges();

    std::shared_ptr<Store> store_;
    std::shared_ptr<void> changing_;
    Stamp after_;
    KeyChanges keys_;
    RowBlock row_;
    std::string newRows_;                    ///< the last ones, not written yet
    std::map<RecordNumber, Patch> rewrites_; ///< from the first byte of the row that differs to the last
    bool wroteMemos_ = false;
};

} // namespace quorvane::table
