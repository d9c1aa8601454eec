#pragma once

#include "table/row.h"

namespace quorvane::table {

class Store;

/// The sole right to change one row, for as long as this lives. Others still read the row.
///
///     auto lock = deaths.lock(record);
///     if (!lock)
///         return Outcome::HeldElsewhere;
///     lock->row().set(defunciones.estado, "A");
///     lock->save();
class RowLock {
public:
    RowLock(RowLock&&) = default;
    RowLock& operator=(RowLock&&) = default;

    /// The row as read afresh once the lock was had, with the changes made to it since.
    Row& row() { return row_; }
    const Row& row() const { return row_; }
    /// Rewrites the row in the table, and keeps the lock.
    void save();

private:
    friend class Table;
    RowLock(std::shared_ptr<Store> store, std::shared_ptr<void> hold, Row row)
        : store_(std::move(store)), hold_(std::move(hold)), record_(row.record()), row_(std::move(row)) {}

    std::shared_ptr<Store> store_;
    std::shared_ptr<void> hold_;
    RecordNumber record_;
    Row row_;
};

/// The sole right to change a table, for as long as this lives. Other handles still read; their locks are refused and
/// their appends wait. Meanwhile the table's files are whole and still, and may be copied as they are.
class TableLock {
public:
    TableLock(TableLock&&) = default;
    TableLock& operator=(TableLock&&) = default;

private:
    friend class Table;
    explicit TableLock(std::shared_ptr<void> hold) : hold_(std::move(hold)) {}

    std::shared_ptr<void> hold_;
};

} // namespace quorvane::table
