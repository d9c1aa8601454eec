/*
 * Builds the table that tests start from, and checks an index against an order worked out apart
 * from it. The check reads every row, deleted ones too, sorts the record numbers by key in memory,
 * and expects that same sequence both from a cursor and from a walk over the pages of the tree.
 * The matcher and the printer serve the assertions and their messages.
 */
#include "tests/table/support/fixture.h"

#include "table/file_names.h"
#include "table/index/index.h"

#include <algorithm>
#include <numeric>

namespace quorvane::table {
namespace {

/// Goes down a tree level by level, and gives the record numbers in its leaves.
std::vector<RecordNumber> walkTree(Pages& pages, const Tree& tree) {
    std::vector<RecordNumber> records;
    // The children gathered in below become the next level, and the exchange empties below for the
    // one after. Leaves add none, which ends the loop.
    for (std::vector<PageOffset> level{tree.root()}, below; !level.empty(); level = std::exchange(below, {})) {
        for (std::size_t i = 0; i < level.size(); ++i) {
            const Node& node = pages.read(level[i], tree.shape());
            EXPECT_EQ(node.root, level[i] == tree.root());
            // Comparing with the first node of the level makes all leaves lie at the same depth.
            EXPECT_EQ(node.leaf, pages.read(level[0], tree.shape()).leaf);
            EXPECT_EQ(node.left, i > 0 ? level[i - 1] : noPage);
            EXPECT_EQ(node.right, i + 1 < level.size() ? level[i + 1] : noPage);
            for (std::size_t item = 0; item < node.size(); ++item) {
                if (node.leaf) {
                    records.push_back(recordOf(node.entry(item)));
                    continue;
                }
                below.push_back(node.child(item));
                // An inner entry must repeat the last entry of the child it leads to.
                EXPECT_EQ(node.entry(item), pages.read(node.child(item), tree.shape()).lastEntry());
            }
        }
    }
    return records;
}

} // namespace

Table InDirectory::createPeople(const std::vector<std::string>& surnames) const {
    Table table = Table::create(directory, people);
    Batch batch = table.batch();
    for (int serial = 1; const std::string& surname : surnames)
        batch.append(person(serial++, fromUtf8(surname)));
    batch.commit();
    return table;
}

std::vector<Row> rowsOf(const Table& table) {
    std::vector<Row> rows;
    for (const Row& row : table.cursor({.withDeleted = true}))
        rows.push_back(row);
    return rows;
}

std::vector<RecordNumber> recordsOf(Cursor cursor) {
    std::vector<RecordNumber> records;
    for (const Row& row : cursor)
        records.push_back(row.record());
    return records;
}

void expectSoundIndex(const Table& table) {
    const std::vector<Row> rows = rowsOf(table);
    const std::vector<Tag> tags = table.tags();
    // Without a tag the loop below would check nothing and pass.
    ASSERT_FALSE(tags.empty());
    Index index(systemFiles().open(companionOf(table.path(), ".cdx"), FileSystem::IfMissing::Fail), table.layout());
    Pages pages(index.file());
    for (const Tag& tag : tags) {
        SCOPED_TRACE(tag.name());
        std::vector<std::string> keys;
        keys.reserve(rows.size());
        for (const Row& row : rows)
            keys.push_back(tag.key().of(row));
        std::vector<RecordNumber> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 1);
        // The sort is stable, so equal keys stay in ascending record order: keys B, A, A give 2,
        // 3, 1. Records count from 1, hence the shift into keys.
        std::ranges::stable_sort(expected, [&](RecordNumber a, RecordNumber b) { return keys[a - 1] < keys[b - 1]; });

        EXPECT_EQ(recordsOf(table.cursor(tag, {.withDeleted = true})), expected);
        EXPECT_EQ(walkTree(pages, index.tag(tag.name()).tree), expected);
    }
}

testing::Matcher<std::function<void()>> fails(Error::Kind kind, const std::string& named) {
    using namespace testing;
    return Throws<Error>(AllOf(Property(&Error::kind, kind), Property(&Error::what, HasSubstr(named))));
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << '"' << toUtf8(row.bytes()) << '"';
}

} // namespace quorvane::table
