/*
 * Makes seeded random changes to a table and to a plain vector, then requires both to agree.
 * Record n is element n - 1 of the vector, and removed rows stay in it marked as deleted, so the
 * numbers match on both sides. A round makes one single change, one batch and one range check;
 * every sixth also compares all rows and checks the index. At the end the table is packed, which
 * must leave just the rows not deleted, in their order.
 */
#include "tests/table/support/fixture.h"

#include <algorithm>

namespace quorvane::table {
namespace {

/// Two handles take turns at random work on one table; a vector of rows says what the table must hold.
class RandomWork : public InDirectory, public testing::WithParamInterface<unsigned> {
protected:
    unsigned below(std::size_t limit) { return static_cast<unsigned>(random() % limit); }
    // Needs a model with rows, because below(0) would divide by zero.
    RecordNumber anyRecord() { return below(model.size()) + 1; }

    void changeOneRow(Table& table) {
        const Row row = randomPerson(random);
        // Appends one time in three, and whenever there is no row to choose.
        if (model.empty() || below(3) == 0) {
            model.push_back(row);
            ASSERT_EQ(table.append(row), model.size());
        } else if (const RecordNumber record = anyRecord(); below(3) == 0) {
            model[record - 1].setDeleted();
            ASSERT_TRUE(table.remove(record));
        } else {
            model[record - 1] = row;
            ASSERT_TRUE(table.update(record, [&](Row& stored) { stored = row; }));
        }
    }

    void changeManyRows(Table& table, unsigned count) {
        // The batch is mirrored in a copy, since it may yet be abandoned.
        std::vector<Row> changed = model;
        // Blanking row after row empties whole leaves and inner nodes.
        const bool blanking = below(3) == 0;
        Batch batch = table.batch();
        for (unsigned i = 0; i < count; ++i) {
            const Row row = blanking ? Row(people) : randomPerson(random);
            if (changed.empty() || (!blanking && below(2) == 0)) {
                changed.push_back(row);
                ASSERT_EQ(batch.append(row), changed.size());
                continue;
            }
            // Blanking goes through the records in turn: with 50 rows, i = 70 gives 70 % 50 + 1 =
            // 21.
            const RecordNumber record = (blanking ? i % changed.size() : below(changed.size())) + 1;
            // The batch has to see its own uncommitted changes.
            ASSERT_EQ(batch.read(record), changed[record - 1]);
            changed[record - 1] = row;
            ASSERT_TRUE(batch.rewrite(record, row));
        }
        // One batch in five is dropped here without a commit. The model keeps its old rows, so
        // later checks show whether anything leaked out.
        if (below(5) == 0)
            return;
        batch.commit();
        model = changed;
    }

    void checkRange(const Table& table) {
        // Takes 0 to 3 bytes; an empty prefix matches every key.
        const std::string prefix = people.bySurname.key().of(randomPerson(random)).substr(0, below(4));
        const Walk walk{.prefix = prefix, .descending = below(2) == 0, .withDeleted = below(2) == 0};
        std::vector<std::pair<std::string, RecordNumber>> entries;
        for (RecordNumber record = 1; const Row& row : model) {
            if (const auto key = people.bySurname.key().of(row);
                key.starts_with(prefix) && (walk.withDeleted || !row.deleted()))
                entries.emplace_back(key, record);
            ++record;
        }
        // Sorting pairs puts equal keys in order of record, and reversing the whole list turns
        // those ties round as well.
        std::ranges::sort(entries);
        if (walk.descending)
            std::ranges::reverse(entries);

        Cursor cursor = table.cursor(people.bySurname, walk);
        for (const auto& entry : entries)
            ASSERT_EQ(cursor.next() ? cursor.record() : 0, entry.second);
        ASSERT_FALSE(cursor.next());
        // Having run off the end, the cursor must come back through the same entries, the last one
        // first.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            ASSERT_EQ(cursor.previous() ? cursor.record() : 0, entry->second);
        ASSERT_FALSE(cursor.previous());
    }

    std::mt19937 random{GetParam()};
    std::vector<Row> model;
};

TEST_P(RandomWork, LeavesTheRowsOfTheModelAndSoundTags) {
    std::array handles{createPeople(), Table::open(directory, people)};
    // An ASSERT in a helper leaves only that helper, so the loop itself has to stop on a failure.
    for (int round = 1; round <= 60 && !HasFailure(); ++round) {
        changeOneRow(handles[below(2)]);
        changeManyRows(handles[below(2)], round % 25 == 0 ? 1200 : below(200)); // the large ones build the index afresh
        checkRange(handles[below(2)]);
        if (round % 6 == 0) {
            ASSERT_EQ(rowsOf(handles[below(2)]), model);
            expectSoundIndex(handles[below(2)]);
        }
    }

    // Pack is refused while another handle has the table open.
    handles[1] = handles[0];
    ASSERT_TRUE(handles[0].pack());
    std::erase_if(model, [](const Row& row) { return row.deleted(); });
    EXPECT_EQ(rowsOf(Table::open(dbf)), model);
    expectSoundIndex(handles[0]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWork, testing::Values(1, 2, 3));

} // namespace
} // namespace quorvane::table
