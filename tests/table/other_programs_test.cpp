/*
 * Checks that table files can be exchanged with other software in both directions. The first
 * group, left out on Windows, writes a table and has Python's dbfread read its cells and the
 * index_dump program walk its index; both must agree with our own scan and cursors. The second
 * group copies sample tables from other programs into the test directory and checks their rows,
 * their listed orders and what happens to columns that we cannot use. It is skipped where the
 * samples are absent.
 */
#include "tests/table/support/fixture.h"
#include "tests/table/support/process.h"

#include <fstream>

namespace quorvane::table {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

/// A table that has been through building, splitting and removing.
class IndependentReaders : public InDirectory {
protected:
    IndependentReaders() {
        std::mt19937 random(9);
        for (const int count : {900, 150, 150}) {
            Batch batch = table.batch();
            for (int i = 0; i < count; ++i) {
                const RecordNumber record = batch.append(randomPerson(random));
                // Picks any record from 1 up to the one just appended. Rewrites with i = 0, 9, 18
                // and so on leave a deleted row.
                EXPECT_TRUE(batch.rewrite(random() % record + 1, randomPerson(random).setDeleted(i % 9 == 0)));
            }
            batch.commit();
        }
    }

    // Initialized before the constructor's body, which already fills it.
    Table table = createPeople();
};

TEST_F(IndependentReaders, DbfreadFindsEveryCell) {
    std::vector<std::string> expected;
    table.scan([&](const RowView& row) {
        std::string line;
        // Numbers are compared by their digits without the padding. The bar after each cell keeps
        // empty cells countable.
        for (const Column& column : people.columns())
            line += toUtf8(column.type() == Type::Number ? row.trimmed(column) : row.text(column)) + "|";
        expected.push_back(line);
    });
    // Brings Python's values to the stored forms: None to nothing, a bool to F or T, a float to
    // two decimals. Types not listed in forms are formatted as dates. Bytes are written directly
    // so that the output is UTF-8 under any locale.
    const char* const script = R"(
import dbfread, sys
forms = {type(None): lambda v: '', bool: lambda v: 'FT'[v], float: lambda v: '%.2f' % v, int: str, str: str}
for row in dbfread.DBF(sys.argv[1]):
    line = ''.join(forms.get(type(v), lambda d: d.strftime('%Y%m%d'))(v) + '|' for v in row.values())
    sys.stdout.buffer.write(line.encode() + bytes([10])))";
    EXPECT_EQ(Process({"/usr/bin/python3", "-c", script, dbf}).readLines(), expected);
}

TEST_F(IndependentReaders, XBaseWalksAndSeeksEveryTag) {
    // Takes the record number from behind the last blank of each line of output.
    const auto dumped = [&](const Tag& tag, const std::string& option) {
        std::vector<RecordNumber> records;
        for (const std::string& line :
             Process({"index_dump", tag.key().textual() ? "--type=char" : "--type=num", option, cdx, tag.name()})
                 .readLines())
            records.push_back(std::stoul(line.substr(line.rfind(' '))));
        return records;
    };
    // Here "--" fills the option's place, so the whole tag is walked. The index holds deleted rows
    // too, hence withDeleted.
    for (const Tag& tag : people.tags())
        EXPECT_EQ(dumped(tag, "--"), recordsOf(table.cursor(tag, {.withDeleted = true}))) << tag.name();

    // Says in columns what the start key says in bytes. A blank office sorts before 01 and is left
    // out whatever its serial. The two agree only while no row has a later office with a serial
    // below 3000.
    const Filter fromThere = [](const RowView& row) {
        return row.integer(people.serial) >= 3000 && !row.blank(people.office);
    };
    EXPECT_EQ(dumped(people.byKey, "--start=01  3000"),
              recordsOf(table.cursor(people.byKey, {.filter = fromThere, .withDeleted = true})));
}

#endif

/// Tables that other programs wrote. They are not ours to keep, so they lie beside the source tree or nowhere.
class Samples : public InDirectory {
protected:
    void SetUp() override {
        const fs::path samples = fs::path(QUORVANE_SOURCE_DIR) / "../shared/samples/tables";
        if (!fs::exists(samples))
            GTEST_SKIP() << "no samples in " << samples;
        // The tests get a copy, so their updates never reach the samples.
        restore(directory, snapshotOf(samples));
    }

    Table open(const std::string& name) const { return Table::open(directory / (name + ".dbf")); }
};

TEST_F(Samples, HaveTheirRows) {
    // Name, rows not deleted, all rows: grown has 700 rows, of which 6 are deleted.
    const std::tuple<const char*, std::size_t, RecordNumber> cases[] = {
        {"people03", 2, 3},     {"survey03", 14, 14}, {"memo30", 3, 4},  {"money30", 1, 1},   {"memof5", 5, 5},
        {"products31", 77, 77}, {"employees", 3, 3},  {"reports", 3, 3}, {"catalog", 56, 58}, {"bulk", 1486, 1500},
        {"grown", 694, 700},    {"empty", 0, 0},      {"nulls", 11, 11}};
    // Taken before the first open, to show that opening, counting and verifying change no file.
    const Snapshot untouched = snapshotOf(directory);
    for (const auto& [name, live, all] : cases) {
        const Table table = open(name);
        EXPECT_EQ(table.count(), live) << name;
        EXPECT_EQ(table.size(), all) << name;
        EXPECT_NO_THROW(table.verify()) << name;
    }
    EXPECT_TRUE(snapshotOf(directory) == untouched);

    const Row alice = open("people03").read(1);
    EXPECT_EQ(alice.text(alice.layout().column("name")), "Alice");
    EXPECT_EQ(alice.date(alice.layout().column("birthdate")), (Date{1987, 3, 1}));
    // A width above 255 does not fit the single length byte of a DBF column, so its high part has
    // to be read as well.
    EXPECT_EQ(open("memof5").layout().column("note").width(), 300U);
}

TEST_F(Samples, AreWalkedInTheirListedOrders) {
    for (const std::string name : {"bulk", "grown", "empty", "catalog", "employees", "reports"}) {
        const Table table = open(name);
        std::ifstream orders(directory / (name + ".order.txt"));
        std::size_t tags = 0;
        // A line holds a tag's name, a colon and record numbers: "X:3 1 2" gives tag X and the
        // records 3, 1, 2.
        for (std::string line; std::getline(orders, line); ++tags) {
            const Tag tag(line.substr(0, line.find(':')), {});
            std::istringstream numbers(line.substr(line.find(':') + 1));
            const std::vector<RecordNumber> stored(std::istream_iterator<RecordNumber>(numbers), {});
            // The list for BDESC runs in descending order, the others ascending. Walking the
            // opposite way must give the exact reverse, ties included.
            const bool storedBackwards = tag.name() == "BDESC";
            EXPECT_EQ(recordsOf(table.cursor(tag, {.descending = storedBackwards, .withDeleted = true})), stored)
                << name << ' ' << tag.name();
            EXPECT_EQ(recordsOf(table.cursor(tag, {.descending = !storedBackwards, .withDeleted = true})),
                      std::vector(stored.rbegin(), stored.rend()));
        }
        // As many lines as tags, so no tag of the table goes unchecked.
        EXPECT_EQ(table.tags().size(), tags) << name;
    }
}

TEST_F(Samples, KeepWhatWeDoNotUseOrRefuseItByName) {
    Table products = open("products31");
    const Column name = products.layout().column("productnam");
    // Built from the row as read before the update, so the comparison covers the columns that were
    // not touched too.
    const Row expected = products.read(2).set(name, "CHICHA");
    ASSERT_TRUE(products.update(2, [&](Row& row) { row.set(name, "CHICHA"); }));
    EXPECT_EQ(open("products31").read(2), expected);
    // A column of a kind we cannot read is kept in the row, but asking for its value throws an
    // error with its name.
    EXPECT_THAT([&] { expected.number(products.layout().column("unitprice")); },
                fails(Error::Kind::Mismatch, "unitprice"));
    EXPECT_THAT([&] { products.copyTo(directory / "copia.dbf"); }, fails(Error::Kind::Mismatch, "productid"));

    Table bulk = open("bulk");
    EXPECT_THAT([&] { bulk.append(bulk.blankRow()); }, fails(Error::Kind::Mismatch, "NUM"));

    Table older = open("memof5");
    const Column memo = older.layout().column("notememo");
    std::vector<Row> rows = rowsOf(older);
    // The five earlier rows are compared along with the new one, since the append must not disturb
    // them.
    rows.push_back(older.blankRow().set(memo, "nueva"));
    older.append(rows.back());
    EXPECT_EQ(rowsOf(open("memof5")), rows);
}

} // namespace
} // namespace quorvane::table
