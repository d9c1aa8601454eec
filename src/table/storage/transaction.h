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
    /// Whether commit() has anything to write.
    bool changes() const { return !rewrites_.empty(); }
    /// Commits this as one of the changes of a JournalGroup (see Store::Change), but for building the index afresh.
    void commitInGroup(const std::filesystem::path& group, const std::function<void()>& rest);
    /// What commit() does after the change: builds the index afresh, if the change left that to be done.
    void buildIndexIfDue();

    Store& store() const { return *store_; }
    /// The number of the last row, with those appended.
    RecordNumber count() const { return after_.count; }

private:
    /// Some consecutive ones of rewrites_.
    struct Rewrites {
        std::map<std::uint64_t, std::string>::const_iterator first, last;
        auto begin() const { return first; }
        auto end() const { return last; }
    };

    std::string storedBytes(RecordNumber record);
    RowView current(RecordNumber record, std::string bytes);
    std::string bytesToStore(const RowView& row, const RowView* before);
    void writeNewRows();
    std::optional<std::vector<Patch>> indexChanges();
    void noteDifferences(std::uint64_t offset, std::string_view stored, std::string_view bytes);
    void forEachStretch(const std::function<void(Patch& stored, Rewrites rewrites)>& visit) const;

    std::shared_ptr<Store> store_;
    std::shared_ptr<void> changing_;
    Stamp after_;
    KeyChanges keys_;
    RowBlock row_;
    RecordNumber firstAhead_ = 0;
    std::string ahead_;                             ///< stored rows from that one on, read ahead
    std::string newRows_;                           ///< the last ones, not written yet
    std::map<std::uint64_t, std::string> rewrites_; ///< only the bytes that differ, by their offset in the file
    bool wroteMemos_ = false;
    bool indexDue_ = false;
};

} // namespace quorvane::table
