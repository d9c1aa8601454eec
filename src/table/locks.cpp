#include "table/storage/transaction.h"
#include "table/table.h"

// A row lock takes its byte and then looks at the table's; a table lock takes its byte and then looks at the rows'.
// Of two that come together, at least one sees the other.
namespace quorvane::table {
namespace {

struct HeldRow {
    HeldRow(std::shared_ptr<Store> owner, RecordNumber number, Hold byte)
        : store(std::move(owner)), record(number), hold(std::move(byte)) {
        store->lockedRows.insert(record);
    }
    ~HeldRow() { store->lockedRows.erase(record); }

    std::shared_ptr<Store> store;
    RecordNumber record;
    Hold hold;
};

struct HeldTable {
    HeldTable(std::shared_ptr<Store> owner, Hold byte) : store(std::move(owner)), hold(std::move(byte)) {
        store->tableLocked = true;
    }
    ~HeldTable() { store->tableLocked = false; }

    std::shared_ptr<Store> store;
    Hold hold;
    std::shared_ptr<void> writer;
};

} // namespace

void RowLock::save() {
    Transaction transaction(store_);
    transaction.rewrite(record_, row_);
    transaction.commit();
}

std::optional<RowLock> Table::lock(RecordNumber record) {
    if (record == 0 || record > size())
        noSuchRow(*store_, record);
    if (store_->lockedRows.contains(record))
        return std::nullopt;

    std::shared_ptr<HeldRow> held;
    const auto attempt = [&] {
        auto hold = Hold::tryFor(store_->dbf(), lock_bytes::row(record), LockMode::Exclusive);
        if (hold && (store_->tableLocked || !heldElsewhere(store_->dbf(), lock_bytes::table)))
            held = std::make_shared<HeldRow>(store_, record, std::move(*hold));
        return held != nullptr;
    };
    if (!withRetries(attempt))
        return std::nullopt;
    // A batch that began before the lock was taken may yet change the row, so the fresh read waits for it.
    const auto writer = store_->holdWriter(Store::Need::Rows);
    return RowLock(store_, held, read(record));
}

bool Table::update(RecordNumber record, const std::function<void(Row&)>& change) {
    auto held = lock(record);
    if (!held)
        return false;
    change(held->row());
    held->save();
    return true;
}

bool Table::remove(RecordNumber record) {
    return update(record, [](Row& row) { row.setDeleted(); });
}

std::optional<TableLock> Table::lockTable() {
    if (store_->tableLocked || !store_->lockedRows.empty())
        return std::nullopt;

    std::shared_ptr<HeldTable> held;
    const auto attempt = [&] {
        auto hold = Hold::tryFor(store_->dbf(), lock_bytes::table, LockMode::Exclusive);
        if (hold && !heldElsewhere(store_->dbf(), lock_bytes::rows(size())))
            held = std::make_shared<HeldTable>(store_, std::move(*hold));
        return held != nullptr;
    };
    if (!withRetries(attempt))
        return std::nullopt;
    held->writer = store_->holdWriter(Store::Need::Rows);
    return TableLock(held);
}

} // namespace quorvane::table
