/*
 * Runs tables through their files on a real disk: opening, refusing, indexing, copying, batching
 * and replacing. Each test has a directory of its own and mostly starts from the people table,
 * whose serial numbers equal its record numbers when rows are appended in order. Several tests
 * compare file contents byte for byte, to show that an operation left nothing behind.
 */
#include "table/replacement.h"
#include "tests/table/support/fixture.h"

namespace quorvane::table {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using Tables = InDirectory;

TEST_F(Tables, AreFoundWhateverTheCaseOfTheirFiles) {
    createPeople().append(person(1).set(people.notes, "nota"));
    fs::create_directory(directory / u8"AÑO");
    for (const auto& [file, name] : {std::pair(dbf, "PERSONAS.DBF"), {cdx, "Personas.Cdx"}, {fpt, "PERSONAS.fpt"}})
        fs::rename(file, directory / u8"AÑO" / name);

    Table::open(directory / u8"año", people).append(person(2));
    // The key is the office, "01", and then the serial number right-aligned in its six places,
    // hence five blanks before the 1.
    EXPECT_EQ(Table::open(directory / u8"Año/personas.dbf").find(people.byKey, "01     1").value().text(people.notes),
              "nota");
    EXPECT_EQ(snapshotOf(directory).size(), 3U) << "no twin in another case, and no journal left";
    EXPECT_THAT([&] { Table::open(directory, people); }, fails(Error::Kind::Missing, "personas.dbf"));
}

TEST_F(Tables, RefuseOtherColumnsThanTheDeclaredOnes) {
    // Carries the file name of the people table but the columns of the counter, so opening finds
    // the file and must fail on what is in it.
    Table other = Table::create(dbf, Layout(counter));
    EXPECT_THAT([&] { Table::open(directory, people); }, fails(Error::Kind::Mismatch, "personas.dbf"));
    EXPECT_THAT([&] { other.append(person(1)); }, fails(Error::Kind::Mismatch, "personas.dbf"));
    EXPECT_THAT([&] { other.cursor(people.byKey); }, fails(Error::Kind::Mismatch, "CLAVE"));
    EXPECT_THAT([&] { other.buildTags({people.byBirth}); }, fails(Error::Kind::Mismatch, "NACIDO"));
    // The table has no rows, so even the first record is out of range.
    EXPECT_THAT([&] { other.read(1); }, fails(Error::Kind::Mismatch, "registro 1"));
}

TEST_F(Tables, BuildingOneTagLeavesTheOthersAndBuildingTwiceChangesNothing) {
    createPeople({"CANO", "ARCE"}).append(person(3, "BRAVO"));
    Table table = Table::open(dbf);
    const Tag extra("Extra", people.name), changed("EXTRA", people.surname);
    table.buildTags({extra});
    table.buildTags({changed});
    // Tag names that differ only in case are one tag: the second build replaced the first, leaving
    // five tags and not six.
    EXPECT_THAT(table.tags(), ElementsAre(people.byKey, people.bySurname, people.byBirth, people.byWeight, changed));
    expectSoundIndex(table);

    const std::string built = contentsOf(cdx);
    Table::open(directory, people).buildTags(people.tags());
    EXPECT_EQ(contentsOf(cdx), built);
}

TEST_F(Tables, CopyAndAppendTakeTheChosenLiveRowsWithTheirMemos) {
    Table table = createPeople({"ARCE", "BRAVO", "CANO"});
    // Long text that ends in blanks shows that a memo comes back whole, without trimming.
    const Row noted = person(4, "DIAZ").set(people.notes, std::string(5000, 'x') + "  ");
    table.append(noted);
    ASSERT_TRUE(table.remove(3));

    // The condition lets through records 2, 3 and 4, but 3 is deleted, so two rows are copied and
    // numbered anew.
    const Table copy = table.copyTo(directory / "copia.dbf", [](const RowView& row) { return row.record() > 1; });
    EXPECT_THAT(rowsOf(copy), ElementsAre(person(2, "BRAVO"), noted));
    EXPECT_THAT(copy.dataFiles(), ElementsAre(directory / "copia.dbf", directory / "copia.fpt"));
    EXPECT_EQ(accountedSize(contentsOf(copy.path())), fs::file_size(copy.path()));

    EXPECT_EQ(table.appendFrom(copy), 2U);
    // Four records were there, the deleted one included, so the two appended are 5 and 6, and the
    // last is the one with the memo.
    EXPECT_EQ(table.read(6), noted);
    expectSoundIndex(table);

    ASSERT_TRUE(table.clear());
    EXPECT_EQ(table.size(), 0U);
    EXPECT_EQ(fs::file_size(fpt), 512U);
    EXPECT_EQ(table.read(table.append(noted)), noted);
    expectSoundIndex(table);
}

TEST_F(Tables, ABatchFindsItsOwnWorkAndLeavesNoTraceUnlessCommitted) {
    Table table = createPeople({"ARCE", "BRAVO"});
    const std::string rows = contentsOf(dbf), index = contentsOf(cdx);
    {
        Batch batch = table.batch();
        batch.append(person(3, "CANO"));
        ASSERT_TRUE(batch.rewrite(1, person(1, "ABAD")) && batch.rewrite(2, person(2).setDeleted()));
        EXPECT_EQ(batch.find(people.byKey, "01     1"), person(1, "ABAD"));
        // The rewrite marked this row as deleted, and a find passes over deleted rows even before
        // the commit.
        EXPECT_FALSE(batch.find(people.byKey, "01     2"));
        // Appended after the batch has already been searched, so the later finds must see both
        // older and newer pending rows.
        batch.append(person(4, "DIAZ"));
        EXPECT_EQ(batch.find(people.byKey, "01     3"), person(3, "CANO"));
        EXPECT_EQ(batch.find(people.byKey, "01     4").value().record(), 4U);
    }
    // The batch ended with its block, uncommitted, so both files must still have their first
    // bytes.
    EXPECT_EQ(contentsOf(dbf), rows);
    EXPECT_EQ(contentsOf(cdx), index);
}

TEST_F(Tables, AReplacementTakesDamagedAndMissingTablesButNotOpenOnes) {
    const People missing("faltante");
    createPeople({"ARCE"});
    // Cuts the table short, so that it can be taken but not read as a present one.
    fs::resize_file(dbf, 40);
    std::optional<Table> open = Table::create(directory, counter);
    open->append(Row(counter).set(counter.next, 9));
    {
        Replacement replacement(directory);
        EXPECT_THAT([&] { Replacement second(directory); }, fails(Error::Kind::InUse, "reemplazo"));
        EXPECT_FALSE(replacement.take(counter));
        // Closing the table is what lets the same take succeed just below.
        open.reset();
        ASSERT_TRUE(replacement.take(counter) && replacement.take(people) && replacement.take(missing));
        EXPECT_FALSE(Table::openExclusive(directory, people));
        EXPECT_EQ(replacement.present(people), nullptr);

        // The 9 stored in the old counter becomes the serial number of the new person, so old
        // tables can be read while new ones are filled.
        replacement.fresh(people).append(
            person(static_cast<int>(replacement.present(counter)->read(1).integer(counter.next))));
        replacement.fresh(missing);
        replacement.commit();
    }
    EXPECT_FALSE(fs::exists(directory / "reemplazo"));
    EXPECT_EQ(Table::open(dbf).find(people.byKey, "01     9"), person(9));
    EXPECT_EQ(Table::open(directory, missing).size(), 0U);
    // Taken but given no fresh table, so the commit keeps it with its row.
    EXPECT_EQ(Table::open(directory, counter).size(), 1U);
}

} // namespace
} // namespace quorvane::table
