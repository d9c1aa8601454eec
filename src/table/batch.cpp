#include "table/batch.h"

#include "table/storage/transaction.h"
#include "table/table.h"

#include <algorithm>
#include <unordered_map>

namespace quorvane::table {

struct Batch::State {
    /// The rows that the batch appended, by their keys in one tag. Gathered only when someone looks for one.
    struct NewKeys {
        KeyExpression key;
        std::unordered_multimap<std::string, RecordNumber> records;
    };

    explicit State(std::shared_ptr<Store> store)
        : transaction(std::move(store)), anyRowLocked(lockedRowsExist(transaction.store())) {}

    static bool lockedRowsExist(Store& store) {
        return !store.lockedRows.empty() || heldElsewhere(store.dbf(), lock_bytes::rows(store.stamp().count));
    }

    const NewKeys& newKeysOf(const Tag& tag) {
        const auto [place, added] = newKeys.try_emplace(tag.name(), NewKeys{tag.key()});
        for (RecordNumber record = transaction.store().stamp().count + 1; added && record <= transaction.count();
             ++record)
            place->second.records.emplace(tag.key().of(transaction.read(record)), record);
        return place->second;
    }

    Transaction transaction;
    /// Whoever locks a row from now on reads it only after the batch, so only locks from before it matter.
    bool anyRowLocked;
    std::map<std::string, NewKeys> newKeys;
};

Batch::Batch(std::shared_ptr<Store> store) : state_(std::make_unique<State>(std::move(store))) {}
Batch::Batch(Batch&&) noexcept = default;
Batch& Batch::operator=(Batch&&) noexcept = default;
Batch::~Batch() = default;

RecordNumber Batch::append(const RowView& row) {
    const RecordNumber record = state().transaction.append(row);
    for (auto& [tag, keys] : state().newKeys)
        keys.records.emplace(keys.key.of(row), record);
    return record;
}

bool Batch::rewrite(RecordNumber record, const RowView& row) {
    Store& store = state().transaction.store();
    if (store.lockedRows.contains(record))
        return false;
    if (state().anyRowLocked && record - 1 < store.stamp().count && heldElsewhere(store.dbf(), lock_bytes::row(record)))
        return false;
    state().transaction.rewrite(record, row);
    return true;
}

Row Batch::read(RecordNumber record) {
    return state().transaction.read(record);
}

std::optional<Row> Batch::find(const Tag& tag, const Key& key) {
    const Index::Entry& indexed = tagOf(state().transaction.store(), tag.name());
    const std::string wanted = wholeKey(key, indexed.tree.shape());
    const auto matching = [&](RecordNumber record) {
        std::optional<Row> row = read(record);
        if (row->deleted() || indexed.tag.key().of(*row) != wanted)
            row.reset();
        return row;
    };

    for (auto entry = indexed.tree.nearest({wanted}); entry && entry->starts_with(wanted);
         entry = indexed.tree.nearest({*entry, false}))
        if (auto row = matching(recordOf(*entry)))
            return row;
    for (auto [each, end] = state().newKeysOf(indexed.tag).records.equal_range(wanted); each != end; ++each)
        if (auto row = matching(each->second))
            return row;
    return std::nullopt;
}

void Batch::commit() {
    Transaction& transaction = state().transaction;
    const std::unique_ptr<State> ending = std::move(state_);
    ending->newKeys.clear();
    transaction.commit();
}

void commitTogether(std::initializer_list<std::reference_wrapper<Batch>> batches) {
    std::vector<std::unique_ptr<Batch::State>> ending;
    for (Batch& batch : batches) {
        batch.state();
        ending.push_back(std::move(batch.state_));
        ending.back()->newKeys.clear();
    }
    std::vector<Transaction*> changing;
    for (const auto& state : ending)
        if (state->transaction.changes())
            changing.push_back(&state->transaction);
    // The gates are shut in one order everywhere.
    std::ranges::sort(changing, {}, [](const Transaction* each) { return each->store().dbf().path(); });
    if (changing.size() < 2) {
        for (Transaction* transaction : changing)
            transaction->commit();
        return;
    }

    std::vector<std::filesystem::path> dbfs;
    dbfs.reserve(changing.size());
    for (const Transaction* transaction : changing)
        dbfs.push_back(transaction->store().dbf().path());
    {
        JournalGroup group(changing[0]->store().files(), dbfs);
        // Each table's change waits, written and on the disk, for those of the tables after it; the last disarms the
        // group.
        const std::function<void(std::size_t)> commitFrom = [&](std::size_t first) {
            if (first == changing.size())
                return group.disarm();
            changing[first]->commitInGroup(group.path(), [&] { commitFrom(first + 1); });
        };
        commitFrom(0);
    } // once every journal is disarmed nothing needs the group's file, so a rebuild that is cut off leaves none behind
    for (Transaction* transaction : changing)
        transaction->buildIndexIfDue();
}

void tidyGroups(const std::filesystem::path& folder, FileSystem& files) {
    // Whoever opens a table settles a change of it that was cut off, and the last of a group removes the group's file.
    ifPossible([&] {
        for (const std::filesystem::path& dbf : JournalGroup::tidyFolder(files, folder))
            ifPossible([&] { static_cast<void>(Table::open(dbf, files)); });
    });
}

Batch::State& Batch::state() const {
    if (!state_)
        throw std::logic_error("the batch has ended");
    return *state_;
}

} // namespace quorvane::table
