/*
 * Checks how cursors walk, stop, seek and hold their place over one small table of seven people,
 * the sixth of them deleted. Expected results are record numbers, and 0 stands for no row. The
 * surname order that they rest on takes no account of case or leading blanks, and a blank surname
 * comes first. Some tests add rows or write through a second handle to see what an open cursor
 * makes of it.
 */
#include "tests/table/support/fixture.h"

namespace quorvane::table {
namespace {

using testing::ElementsAre;

class Cursors : public InDirectory {
protected:
    // EXPECT, because a constructor cannot use gtest's ASSERT macros.
    Cursors() { EXPECT_TRUE(table.remove(6)); }

    // By surname: 4, 2, (6), 7, 1, 5, 3.
    Table table = createPeople({"Paz", "ARCE", "ñique", "", " PAZOS", "PAZ", "PAREDES"});
};

TEST_F(Cursors, ShowTheRowsThatTheWalkAsksFor) {
    const Filter odd = [](const RowView& row) { return row.integer(people.serial) % 2 == 1; };
    EXPECT_THAT(recordsOf(table.cursor()), ElementsAre(1, 2, 3, 4, 5, 7));
    EXPECT_THAT(recordsOf(table.cursor({.filter = odd, .descending = true})), ElementsAre(7, 5, 3, 1));
    // Records 1 and 6 have equal keys, "Paz" and "PAZ", and stand in the order of their numbers.
    EXPECT_THAT(recordsOf(table.cursor(people.bySurname, {.withDeleted = true})), ElementsAre(4, 2, 7, 1, 6, 5, 3));
    EXPECT_THAT(recordsOf(table.cursor(people.bySurname, {.prefix = "PAZ", .descending = true})), ElementsAre(5, 1));
    EXPECT_THAT(recordsOf(table.cursor(people.byKey, {.prefix = "02"})), ElementsAre());
    EXPECT_EQ(table.count(odd), 4U);
}

TEST_F(Cursors, StopAtEitherEndAndComeBack) {
    // Both orders run from record 1 to 7, so the same checks fit either cursor.
    for (Cursor cursor : {table.cursor(), table.cursor(people.byKey)}) {
        EXPECT_FALSE(cursor.previous());
        EXPECT_TRUE(cursor.beforeFirst());
        EXPECT_TRUE(cursor.next() && cursor.record() == 1);
        EXPECT_TRUE(cursor.last() && !cursor.next() && !cursor.next() && cursor.pastLast());
        // Off the end there is no record, yet the row can still be read and is blank.
        EXPECT_EQ(cursor.record(), 0U);
        EXPECT_TRUE(cursor->blank(people.surname));
        EXPECT_TRUE(cursor.previous() && cursor.record() == 7);
        EXPECT_FALSE(cursor.goTo(8) || cursor.goTo(0));
    }
}

TEST_F(Cursors, Seek) {
    struct Case {
        std::string key;
        Walk walk;
        // The record that each kind of seek should reach, 0 when it finds none.
        RecordNumber whole, prefix, nearest;
    };
    // "PA" is no whole surname, but PAREDES begins with it, hence 0, 7, 7. For "B" the nearest is
    // the next in the direction of the walk: 7 upwards, 2 downwards. A walk limited to "PAZ" never
    // leaves its rows, so "ARCE" comes to 1.
    const Case cases[] = {
        {"PAZ", {}, 1, 1, 1},
        {"PAZ", {.descending = true}, 1, 5, 5},
        {"PA", {}, 0, 7, 7},
        {"PAZO", {}, 0, 5, 5},
        {"B", {}, 0, 0, 7},
        {"B", {.descending = true}, 0, 0, 2},
        {"", {}, 4, 4, 4},
        {"\xD1IQUE", {}, 3, 3, 3},
        {"\xD2", {}, 0, 0, 0},
        {"ARCE" + std::string(90, ' '), {}, 2, 2, 2},
        {"ARCE", {.prefix = "PAZ"}, 0, 0, 1},
        {"P", {.prefix = "PAZ"}, 0, 1, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(toUtf8(each.key));
        Cursor cursor = table.cursor(people.bySurname, each.walk);
        EXPECT_EQ(cursor.seek(each.key) ? cursor.record() : 0, each.whole);
        // Must come before the next seek, which moves the cursor again.
        EXPECT_EQ(cursor.pastLast(), each.whole == 0);
        EXPECT_EQ(cursor.seekPrefix(each.key) ? cursor.record() : 0, each.prefix);
        EXPECT_EQ(cursor.seekNearest(each.key) ? cursor.record() : 0, each.nearest);
    }
    EXPECT_FALSE(table.find(people.byKey, "01     6")) << "deleted";
    EXPECT_FALSE(table.find(people.byKey, "01     1x")) << "longer than any key";
}

TEST_F(Cursors, SeekDatesAndNumbersByValue) {
    table.append(person(8).set(people.born, Date{2024, 2, 29}).set(people.weight, -2.5));
    EXPECT_EQ(table.find(people.byWeight, -2.5).value().record(), 8U);
    // A blank date is a key like any other and can be found; record 1 is the first that has it.
    EXPECT_EQ(table.find(people.byBirth, Date{}).value().record(), 1U);
    Cursor cursor = table.cursor(people.byBirth);
    EXPECT_TRUE(cursor.seekNearest(Date{2024, 1, 1}) && cursor.record() == 8);
}

TEST_F(Cursors, KeepTheirPlaceWhileOthersMoveAndWrite) {
    Cursor cursor = table.cursor(people.bySurname);
    ASSERT_TRUE(cursor.goTo(7));
    Cursor copy = cursor;
    // Moves only the copy; `cursor` must stay on 7.
    ASSERT_TRUE(copy.last());

    Table other = Table::open(directory, people);
    other.append(person(8, "PASTOR"));
    ASSERT_TRUE(other.update(7, [](Row& row) { row.set(people.surname, "ZAPATA"); }));
    // The cursor still shows the row as it read it and goes on from the old key, so PASTOR comes
    // after PAREDES although record 7 has moved to ZAPATA.
    EXPECT_EQ(cursor->text(people.surname), "PAREDES");
    EXPECT_TRUE(cursor.next() && cursor.record() == 8);

    EXPECT_TRUE(cursor.goTo(6) && cursor->deleted());
    ASSERT_TRUE(other.update(6, [](Row& row) { row.set(people.surname, "ABAD"); }));
    // After `refresh` the place is that of the new key: ABAD stands just before ARCE, record 2.
    EXPECT_TRUE(cursor.refresh() && cursor.next() && cursor.record() == 2);
}

TEST_F(Cursors, AFilterFindsRareRowsAcrossBlocks) {
    Batch batch = table.batch();
    for (int serial = 8; serial <= 5000; ++serial)
        batch.append(person(serial));
    batch.commit();
    // True for 2, 2 + 2499 = 2501 and 2 + 4998 = 5000, so long stretches without a match lie
    // between them.
    const Filter rare = [](const RowView& row) { return row.integer(people.serial) % 2499 == 2; };
    EXPECT_THAT(recordsOf(table.cursor({.filter = rare})), ElementsAre(2, 2501, 5000));
    EXPECT_THAT(recordsOf(table.cursor({.filter = rare, .descending = true})), ElementsAre(5000, 2501, 2));
    // 5000 rows less the deleted one.
    EXPECT_EQ(table.count(), 4999U);
}

} // namespace
} // namespace quorvane::table
