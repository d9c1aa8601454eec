/*
 * Breaks off changes to tables at one file operation after another and checks that what remains is
 * the state before or the state after, never a mixture. Each run starts from a restored snapshot,
 * plans a fault in a `FaultyFiles`, does the work, then looks at the tables again, mostly through
 * a second file system without faults. The undisturbed result is worked out first by the same
 * work, so that work must give the same rows each time. The loops raise the operation number until
 * a run ends without the fault having struck.
 */
#include "table/replacement.h"
#include "tests/table/support/faulty_files.h"
#include "tests/table/support/fixture.h"

namespace quorvane::table {
namespace {

using Fault = FaultyFiles::Fault;

// One change to a table, which the test runs once undisturbed and then again for each fault. With
// `needsTableAlone` no second handle is held open while it runs.
struct Work {
    const char* name;
    std::function<void(Table&)> run;
    bool needsTableAlone = false;
};

// Appends `count` rows and rewrites the third in one batch, so new rows and a change to an old one
// must hold or fall together.
void appendMany(Table& table, int count) {
    // A fixed seed: the faulted run has to produce the very rows of the undisturbed one, or the
    // comparison with `after` would mean nothing.
    std::mt19937 random(7);
    Batch batch = table.batch();
    for (int i = 0; i < count; ++i)
        batch.append(randomPerson(random).clear(people.notes));
    ASSERT_TRUE(batch.rewrite(3, person(77, "ZAPATA")));
    batch.commit();
}

const Work works[] = {
    // A text of several blocks, so that losing some of them while keeping the memo header would show.
    {"Append", [](Table& table) { table.append(person(900, "NUEVO").set(people.notes, std::string(300, 'n'))); }},
    {"Rewrite",
     [](Table& table) {
         ASSERT_TRUE(table.update(5, [](Row& row) { row = person(901, "OTRO").set(people.notes, "otra"); }));
     }},
    {"SmallBatch", [](Table& table) { appendMany(table, 30); }},
    {"BatchThatBuildsTheIndex", [](Table& table) { appendMany(table, 520); }},
    {"BuildTags", [](Table& table) { table.buildTags({Tag("nombre", people.name)}); }},
    {"Pack", [](Table& table) { ASSERT_TRUE(table.pack()); }, true},
    {"Clear", [](Table& table) { ASSERT_TRUE(table.clear()); }, true},
};

std::string nameOf(Fault fault) {
    return fault == Fault::Failure ? "Failure" : fault == Fault::Kill ? "Kill" : "PowerCut";
}

class Crashes : public InDirectory {
protected:
    Crashes() {
        Table table = createPeople();
        Batch batch = table.batch();
        // Every seventh row is marked deleted: records 7, 14 and so on up to 56, eight of the 60.
        // Pack thus has rows to drop, and the other works have deleted rows to preserve.
        for (int i = 0; i < 60; ++i)
            batch.append(randomPerson(random).setDeleted(i % 7 == 6));
        batch.commit();
        // This tag is not part of the `people` schema. The tests look for it afterwards, since an
        // index rebuilt from the schema alone would lose it.
        table.buildTags({undeclared});
        before = rowsOf(table);
    }

    /// A failure that is reported has changed nothing; a kill may have come just after the change took effect.
    static bool acceptable(Fault fault, bool confirmed, bool isBefore, bool isAfter) {
        // Success that was reported must show the new state. Without it, the old state is right
        // for any fault, and the new one only for a kill or a power cut: unconfirmed with
        // `isAfter` gives true for Kill and false for Failure.
        return confirmed ? isAfter : isBefore || (isAfter && fault != Fault::Failure);
    }

    // Turns the planned fault into false. Only `Error` is caught, and it has to be of kind Full;
    // any other exception leaves the test and fails it.
    static bool succeeds(const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), Error::Kind::Full) << error.what();
            return false;
        }
    }

    const Tag undeclared{"vivo", people.alive};
    // Seeded alike for each test. It makes the rows and also feeds `loseUnsyncedWrites`, so a
    // failing run can be repeated.
    std::mt19937 random{1};
    std::vector<Row> before;
    /// Never given a fault. It spares the checks their syncs.
    FaultyFiles quickFiles;
};

class EachWriteInTurn : public Crashes, public testing::WithParamInterface<std::tuple<std::size_t, Fault>> {};

// Runs one work with one kind of fault, moving the fault one operation further each time.
TEST_P(EachWriteInTurn, LeavesTheTableAsBeforeOrAsAfter) {
    const Work& work = works[std::get<0>(GetParam())];
    const Fault fault = std::get<1>(GetParam());
    const Snapshot pristine = snapshotOf(directory);
    // The work runs here on the real directory; the loop puts the pristine files back before each
    // attempt.
    const std::vector<Row> after = [&] {
        Table table = Table::open(directory, people, quickFiles);
        work.run(table);
        return rowsOf(table);
    }();

    // What a power cut loses is drawn at random, so it gets four tries for each operation. The
    // other faults get two, one for each turn of who uses the table next.
    const int attemptsEach = fault == Fault::PowerCut ? 4 : 2;
    bool struck = true;
    // Starts at `attemptsEach`, so that the first operation is number 1: with two tries, attempts
    // 2 and 3 strike operation 1, and 4 and 5 operation 2. The second condition finishes the tries
    // of an operation even when one of them was not struck.
    for (int attempt = attemptsEach; (struck || attempt % attemptsEach != 0) && !HasFailure(); ++attempt) {
        SCOPED_TRACE("operation " + std::to_string(attempt / attemptsEach));
        restore(directory, pristine);
        // By turns, the next to use the table has had it open all along, or opens it afterwards.
        std::optional<Table> next;
        // On even attempts a handle is opened and its index walked before the fault, so it may
        // hold what it read then. It must still come to see the right state. After a power cut no
        // process could have stayed open.
        if (attempt % 2 == 0 && fault != Fault::PowerCut && !work.needsTableAlone)
            expectSoundIndex(*(next = Table::open(directory, people, quickFiles)));

        FaultyFiles files;
        bool confirmed = false;
        {
            Table table = Table::open(directory, people, files);
            // Planned only after the table is open, so that the fault is aimed at the work itself
            // and not at the opening.
            files.plan(fault, attempt / attemptsEach);
            confirmed = succeeds([&] { work.run(table); });
            // After a reported failure the program may go on with the same table, so on odd
            // attempts the very handle that failed is kept for the checks.
            if (fault == Fault::Failure && attempt % 2 == 1)
                next = table;
        }
        struck = files.struck();
        // A kept handle still writes through `files`, and the append below has to succeed, so the
        // old plan is replaced. `struck` is read before that.
        files.plan(Fault::Failure, 0);
        files.loseUnsyncedWrites(random);

        Table table = next ? *next : Table::open(directory, people, quickFiles);
        // `table` is a handle of its own by now, so the spare one can go.
        next.reset();
        const std::vector<Row> rows = rowsOf(table);
        EXPECT_TRUE(acceptable(fault, confirmed, rows == before, rows == after));
        EXPECT_THAT(table.tags(), testing::Contains(undeclared));
        expectSoundIndex(table);
        // The table must also take new work. The new record gets the next number after all rows
        // found, which shows that the count in the file agrees with them.
        EXPECT_EQ(table.append(person(999).set(people.notes, "nota")), rows.size() + 1);
        // The key is the site's two characters and the serial set to the right in six places, so
        // 999 has three blanks before it.
        EXPECT_TRUE(table.find(people.byKey, "01   999"));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, EachWriteInTurn,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(works)),
                                          testing::Values(Fault::Failure, Fault::Kill, Fault::PowerCut)),
                         [](const auto& test) {
                             return works[std::get<0>(test.param)].name + nameOf(std::get<1>(test.param));
                         });

int groupsIn(const std::filesystem::path& directory) {
    // Goes into subfolders too, because one of the tables lies in one.
    return static_cast<int>(
        std::ranges::count_if(std::filesystem::recursive_directory_iterator(directory),
                              [](const auto& entry) { return entry.path().extension() == ".grp"; }));
}

/// Three tables, one of them in a folder below, changed by one commit: a batch of `appended` rows to the first.
class TogetherInTurn : public Crashes, public testing::WithParamInterface<std::tuple<int, Fault>> {
protected:
    // The base has already made and filled `people`; the other two get a single row each.
    // `pristine` follows the order of `tables`, as do all the lists compared with it.
    TogetherInTurn() {
        Table::create(directory, logs).append(person(1, "BITACORA"));
        Table::create(directory, below).append(person(2, "ABAJO"));
        for (const People* schema : tables)
            pristine.push_back(rowsOf(Table::open(directory, *schema, quickFiles)));
    }

    static void changeTogether(std::array<Table, 3>& open, int appended) {
        std::mt19937 random(7);
        // `open` has to be in the order of `tables`. The first batch appends and rewrites, the
        // second adds a row with a long memo, the third rewrites the only row of its table, and
        // none takes effect before the common commit.
        Batch rows = open[0].batch(), log = open[1].batch(), more = open[2].batch();
        for (int i = 0; i < appended; ++i)
            rows.append(randomPerson(random).clear(people.notes));
        ASSERT_TRUE(rows.rewrite(3, person(77, "ZAPATA")));
        log.append(person(500, "LOG").set(people.notes, std::string(300, 'n')));
        ASSERT_TRUE(more.rewrite(1, person(501, "OTRA")));
        commitTogether({rows, log, more});
    }

    /// Opens the three, beginning with the `first`.
    std::array<std::optional<Table>, 3> openFrom(std::size_t first, FileSystem& files) const {
        std::array<std::optional<Table>, 3> open;
        // Only the order of opening turns; the result stays indexed as `tables` is. With `first` 2
        // the order is 2, 0, 1. This matters because the first table opened after a fault is the
        // first to meet what was left behind.
        for (std::size_t i = 0; i < open.size(); ++i) {
            const std::size_t which = (first + i) % open.size();
            open.at(which) = Table::open(directory, *tables.at(which), files);
        }
        return open;
    }

    std::array<Table, 3> openAll(FileSystem& files) const {
        auto open = openFrom(0, files);
        return {*open[0], *open[1], *open[2]};
    }

    const People logs{"bitacora"}, below{"otra/personas"};
    const std::array<const People*, 3> tables{&people, &logs, &below};
    std::vector<std::vector<Row>> pristine;
};

// Here each operation is tried once, and the roles turn with its number instead.
TEST_P(TogetherInTurn, LeavesEveryTableAsBeforeOrEveryOneAsAfter) {
    const int appended = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
    const Snapshot untouched = snapshotOf(directory);
    const std::vector<std::vector<Row>> after = [&] {
        std::array<Table, 3> open = openAll(quickFiles);
        changeTogether(open, appended);
        std::vector<std::vector<Row>> rows;
        rows.reserve(open.size());
        for (const Table& table : open)
            rows.push_back(rowsOf(table));
        return rows;
    }();
    // An undisturbed commit must leave no group file either.
    EXPECT_EQ(groupsIn(directory), 0);

    bool struck = true;
    int operation = 1;
    for (; struck && !HasFailure(); ++operation) {
        SCOPED_TRACE("operation " + std::to_string(operation));
        restore(directory, untouched);
        // By turns, each of them is the first to be looked at again, and one has been open all along.
        const std::size_t first = operation % tables.size();
        std::optional<Table> openAllAlong;
        // Two turns of the handle against three of the table: operation 2 keeps `below` open, 4
        // `logs` and 6 `people`, so each table has its turn within six operations.
        if (fault != Fault::PowerCut && operation % 2 == 0)
            openAllAlong = Table::open(directory, *tables.at(first), quickFiles);

        FaultyFiles files;
        bool confirmed = false;
        {
            std::array<Table, 3> open = openAll(files);
            files.plan(fault, operation);
            confirmed = succeeds([&] { changeTogether(open, appended); });
        }
        struck = files.struck();
        files.plan(Fault::Failure, 0);
        files.loseUnsyncedWrites(random);

        std::vector<std::vector<Row>> rows(tables.size());
        // Read before the others are reopened, so that the old handle is the first to look at the
        // tables after the fault.
        if (openAllAlong)
            rows.at(first) = rowsOf(*openAllAlong);
        auto reopened = openFrom(first, quickFiles);
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (i != first || !openAllAlong)
                rows.at(i) = rowsOf(*reopened.at(i));
        }
        // Whole lists are compared. One table changed and another not would equal neither
        // `pristine` nor `after`, and so fails.
        EXPECT_TRUE(acceptable(fault, confirmed, rows == pristine, rows == after));
        for (auto& table : reopened) {
            expectSoundIndex(*table);
            // Taken before the append, since the new record must be numbered one above it.
            const RecordNumber size = table->size();
            EXPECT_EQ(table->append(person(999).set(people.notes, "nota")), size + 1);
        }
        // What tied the tables together is gone once each of them has been looked at again, whichever the moment of
        // the fault: before the first journal named it, or after the change took effect while an index was rebuilt.
        EXPECT_EQ(groupsIn(directory), 0);
    }
    // Guards against a loop that ends too early. The number is one past the last run, and that run
    // was not struck, so more than 30 means at least 29 faults were met.
    EXPECT_GT(operation, 30);
}

INSTANTIATE_TEST_SUITE_P(Faults, TogetherInTurn,
                         testing::Combine(testing::Values(30, 520),
                                          testing::Values(Fault::Failure, Fault::Kill, Fault::PowerCut)),
                         [](const auto& test) {
                             return (std::get<0>(test.param) > 500 ? "BatchThatBuildsTheIndex" : "SmallBatch") +
                                    nameOf(std::get<1>(test.param));
                         });

// Kills an append at each operation, then kills the openings that follow it, until one gets
// through. However often the repair is cut off, it must be possible to start it again.
TEST_F(Crashes, UndoingMayItselfBeCutOff) {
    const Snapshot pristine = snapshotOf(directory);
    int undone = 0;
    for (int first = 1; !HasFailure(); ++first) {
        restore(directory, pristine);
        FaultyFiles files;
        files.plan(Fault::Kill, first);
        // The plan is made before the opening here, so that counts too. The loop ends once opening
        // and append both finish.
        if (succeeds([&] { Table::open(directory, people, files).append(person(900)); }))
            break;
        // Each workstation that comes to it gets one write further before it is killed too.
        for (int second = 1; files.plan(Fault::Kill, second), !succeeds([&] { Table::open(directory, people, files); });
             ++second)
            ++undone;

        const Table table = Table::open(directory, people, quickFiles);
        std::vector<Row> rows = rowsOf(table);
        // The append may have taken effect or not. Without its row, both outcomes must equal
        // `before`.
        std::erase(rows, person(900));
        EXPECT_EQ(rows, before);
        expectSoundIndex(table);
    }
    // Shows that at least one opening was really killed; otherwise the test would have proved
    // nothing.
    EXPECT_GT(undone, 0);
}

TEST_F(Crashes, AReplacementTakesEveryTableOrNone) {
    const People others("otra/personas");
    Table::create(directory, others).append(person(1));
    const Snapshot pristine = snapshotOf(directory);
    const std::vector<Row> after{person(2).set(people.notes, "nueva")};

    // One `FaultyFiles` serves all operations of a fault and is planned anew for each. The last
    // pass, which is not struck, checks the undisturbed replacement as well.
    for (const Fault fault : {Fault::Failure, Fault::Kill}) {
        FaultyFiles files;
        int operation = 0;
        do {
            SCOPED_TRACE(nameOf(fault) + " at operation " + std::to_string(++operation));
            restore(directory, pristine);
            files.plan(fault, operation);
            const bool confirmed = succeeds([&] {
                Replacement replacement(directory, files);
                for (const People& schema : {people, others}) {
                    ASSERT_TRUE(replacement.take(schema));
                    replacement.fresh(schema).append(after[0]);
                }
                replacement.commit();
            });

            // Opens the tables in the opposite order to that of the replacement, so the second one
            // is looked at first.
            const Table second = Table::open(directory, others, quickFiles),
                        first = Table::open(directory, people, quickFiles);
            const bool replaced = rowsOf(first) == after;
            EXPECT_TRUE(replaced || (!confirmed && rowsOf(first) == before));
            // The first table decides which state is expected, and the second must agree with it.
            // A confirmed commit leaves only the new state.
            EXPECT_EQ(rowsOf(second), replaced ? after : std::vector{person(1)});
            expectSoundIndex(first);
        } while (files.struck() && !HasFailure());
    }
}

// Takes the sync count after a single append and again after a batch of 300 rows and a rewrite:
// the cost must not grow with the number of rows.
TEST_F(Crashes, BulkWorkSyncsNoMoreOftenThanOneRow) {
    Table table = Table::open(directory, people, quickFiles);
    table.append(person(900));
    const int forOneRow = quickFiles.syncs();
    appendMany(table, 300);
    EXPECT_LE(quickFiles.syncs(), 2 * forOneRow);
}

} // namespace
} // namespace quorvane::table
