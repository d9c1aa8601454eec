/*
 * Checks how table handles, threads and separate processes keep out of each other's way, and what
 * a reader sees meanwhile. The tests work on one three-row table opened through two handles: one
 * takes a lock or starts a batch, the other shows what is refused, what waits and what can still
 * be read. Where a second process is needed, the workstation program is started on the same
 * directory; it reports by printed lines and is let go by a file named release. The last two tests
 * run eight workstations at once and compare the numbers they confirmed with the rows stored.
 */
#include "tests/table/support/fixture.h"
#include "tests/table/support/process.h"

#include <atomic>
#include <future>
#include <set>

namespace quorvane::table {
namespace {

using testing::ElementsAre;

class Locks : public InDirectory {
protected:
    // Callers give only the command and its arguments: {"hold", "1"} becomes program, directory,
    // hold, 1.
    Process workstation(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {std::filesystem::absolute(QUORVANE_WORKSTATION).make_preferred().string(),
                                             directory.string()});
        return Process(arguments);
    }

    /// Eight workstations register people at once; gives the numbers that they confirmed.
    std::multiset<int> registerTogether(int countEach, const std::function<int(int)>& fatalWrite) {
        std::vector<Process> workstations;
        workstations.reserve(8);
        // All eight are started before any output is read, so that they overlap; reading inside
        // this loop would finish one before the next began.
        for (int i = 0; i < 8; ++i)
            workstations.push_back(workstation({"register", std::to_string(countEach), std::to_string(fatalWrite(i))}));
        std::multiset<int> confirmed;
        // A line that does not begin with a number makes stoi throw, which fails the test with
        // that line shown while the reading goes on.
        for (Process& each : workstations)
            for (const std::string& line : each.readLines())
                EXPECT_NO_THROW(confirmed.insert(std::stoi(line))) << line;
        return confirmed;
    }

    // Kept as a multiset so that a number stored twice stays visible.
    std::multiset<int> storedNumbers() const {
        std::multiset<int> numbers;
        ours.scan([&](const RowView& row) { numbers.insert(static_cast<int>(row.integer(people.serial))); });
        return numbers;
    }

    // Must stay ahead of theirs: members are initialized in order of declaration, and theirs opens
    // the table that this one creates.
    Table ours = createPeople({"ARCE", "BRAVO", "CANO"});
    Table theirs = Table::open(directory, people);
};

TEST_F(Locks, ALockedRowIsRefusedToOthersButStillRead) {
    auto lock = theirs.lock(2);
    ASSERT_TRUE(lock);
    // The change stays in the lock's own row until save, which is why ours still reads BRAVO
    // below.
    lock->row().set(people.surname, "BUENO");
    Table::open(directory, people); // closing another handle must not let go of it

    EXPECT_FALSE(ours.remove(2));
    // The handle that holds the row is refused a second lock as well.
    EXPECT_FALSE(theirs.lock(2));
    // One locked row is enough to refuse the whole table, yet other rows and appends stay free.
    EXPECT_FALSE(ours.lockTable());
    EXPECT_EQ(ours.read(2).text(people.surname), "BRAVO");
    EXPECT_TRUE(ours.lock(1));
    EXPECT_EQ(ours.append(person(4)), 4U);

    lock->save();
    lock.reset();
    EXPECT_EQ(ours.lock(2).value().row().text(people.surname), "BUENO");
}

TEST_F(Locks, ARowLockHoldsAgainstAnotherProcessAndEndsWithIt) {
    {
        const auto lock = ours.lock(1);
        EXPECT_EQ(workstation({"hold", "1"}).readLine(), "refused");
    }
    {
        Process other = workstation({"hold", "2"});
        // Waiting for this line matters: an earlier attempt could win the race and lock row 2
        // here.
        EXPECT_EQ(other.readLine(), "held");
        EXPECT_FALSE(ours.lock(2));
        EXPECT_TRUE(ours.find(people.bySurname, "BRAVO"));
        writeFile(directory / "release", "");
    }
    // The Process went out of scope above, so its lock has to be gone too.
    EXPECT_TRUE(ours.lock(2));
}

TEST_F(Locks, TheGroupFileOfALiveCommitOutlastsWhoeverTidiesMeanwhile) {
    const People logs("bitacora");
    Table::create(directory, logs);
    const auto groups = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            if (entry.path().extension() == ".grp")
                found.push_back(entry.path());
        return found;
    };
    Process other = workstation({"together"});
    ASSERT_EQ(other.readLine(), "grouped");
    // Armed, and named by no journal yet, as one that a kill left behind would be.
    const auto made = groups();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(contentsOf(made[0]).substr(0, 8), "QVGRUPO1");

    // Another workstation opens the tables in either order, and another starts.
    for (const People* first : {&logs, &people}) {
        // Both handles are temporaries and close at once. The pairs are logs then people, and
        // people then logs.
        Table::open(directory, *first);
        Table::open(directory, first == &people ? logs : people);
    }
    tidyGroups(directory);
    EXPECT_EQ(groups(), made);

    // Only now may the commit go on. It must reach both tables, serial 600 in people and one row
    // in logs, and then leave no group file.
    writeFile(directory / "release", "");
    EXPECT_EQ(other.readLine(), "committed");
    EXPECT_TRUE(Table::open(directory, people).find(people.byKey, "01   600"));
    EXPECT_EQ(Table::open(directory, logs).size(), 1U);
    EXPECT_THAT(groups(), testing::IsEmpty());
}

TEST_F(Locks, ATableLockRefusesLocksAndHoldsBackAppends) {
    auto lock = ours.lockTable();
    ASSERT_TRUE(lock);
    // Works through a handle of its own and has to wait for the table lock, so it gets number 5
    // after the append below has taken 4.
    auto append = std::async(std::launch::async, [&] { return Table::open(directory, people).append(person(5)); });

    EXPECT_FALSE(theirs.lock(1));
    EXPECT_FALSE(theirs.lockTable());
    EXPECT_TRUE(ours.remove(1));
    EXPECT_EQ(ours.append(person(4)), 4U);
    // Three rows, less the removed one, plus the appended one; a waiting append let in early would
    // make it 4.
    EXPECT_EQ(theirs.count(), 3U);

    // Must come before get(), which waits for an append that is itself waiting for this lock.
    lock.reset();
    EXPECT_EQ(append.get(), 5U);
}

TEST_F(Locks, ABatchPassesOverALockedRowAndIsUnseenUntilItsCommit) {
    const auto lock = theirs.lock(2);
    Batch batch = ours.batch();
    EXPECT_TRUE(batch.rewrite(1, person(1, "ZAPATA")));
    EXPECT_FALSE(batch.rewrite(2, person(2, "ZAPATA")));
    batch.append(person(4, "ABAD"));
    EXPECT_THAT(recordsOf(theirs.cursor(people.bySurname)), ElementsAre(1, 2, 3));
    // An append through the handle whose batch is open throws instead of waiting.
    EXPECT_THAT([&] { ours.append(person(5)); }, fails(Error::Kind::InUse, "personas.dbf"));

    batch.commit();
    // In order of surname: ABAD (4), BRAVO (2), which the batch passed over, CANO (3) and ZAPATA
    // (1).
    EXPECT_THAT(recordsOf(theirs.cursor(people.bySurname)), ElementsAre(4, 2, 3, 1));
}

TEST_F(Locks, ARowLockedDuringABatchIsReadAfterIt) {
    Batch batch = ours.batch();
    ASSERT_TRUE(batch.rewrite(1, person(1, "ZAPATA")));
    auto update =
        std::async(std::launch::async, [&] { return theirs.update(1, [](Row& row) { row.set(people.name, "ANA"); }); });
    // A timeout here means that the update is still waiting for the batch.
    EXPECT_EQ(update.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    batch.commit();

    EXPECT_TRUE(update.get());
    // Both changes survive because the update read the row after the commit; a row read earlier
    // would have put the old surname back.
    EXPECT_EQ(ours.read(1), person(1, "ZAPATA").set(people.name, "ANA"));
}

TEST_F(Locks, ExclusiveWorkNeedsEveryOtherHandleClosed) {
    EXPECT_FALSE(Table::openExclusive(directory, people));
    EXPECT_FALSE(ours.pack());
    EXPECT_FALSE(ours.clear());
    EXPECT_THAT([&] { Table::create(directory, people); }, fails(Error::Kind::InUse, "personas.dbf"));
    EXPECT_EQ(ours.count(), 3U);

    // Gives up the separate opening that theirs had, so that clear meets no other handle.
    theirs = ours;
    EXPECT_TRUE(ours.clear());
    EXPECT_FALSE(Table::openExclusive(directory, people)) << "it is shared again";

    Table::create(directory, counter);
    const auto alone = Table::openExclusive(directory, counter);
    ASSERT_TRUE(alone);
    EXPECT_THAT([&] { Table::open(directory, counter); }, fails(Error::Kind::InUse, "contador.dbf"));
}

TEST_F(Locks, AReaderNeverSeesHalfAChange) {
    // Declared before the future, whose destructor waits for the thread on an early return; the
    // thread still sets this flag then.
    std::atomic<bool> done = false;
    auto writing = std::async(std::launch::async, [&] {
        // A shared_ptr runs its deleter even on a null pointer, so done is set however the lambda
        // ends, and the loop below cannot spin forever after an exception.
        const std::shared_ptr<void> ending(nullptr, [&](void*) { done = true; });
        // Even turns write sixty A with weight 0, odd turns sixty Z with weight 1, so a row mixed
        // from two turns breaks the pairing that the reader checks.
        for (int i = 0; i < 60; ++i)
            EXPECT_TRUE(theirs.update(
                2, [&](Row& row) { row.set(people.surname, std::string(60, "AZ"[i % 2])).set(people.weight, i % 2); }));
    });
    while (!done && !HasFailure()) {
        const auto row = ours.find(people.byKey, "01     2");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(people.surname).ends_with('Z'), row->integer(people.weight) == 1);
        EXPECT_TRUE(ours.cursor(people.bySurname).last());
    }
    writing.get();
}

TEST_F(Locks, EightProcessesNeitherLoseNorRepeatANumber) {
    // Rows 1 to 3 exist already, so the counter starts at 4.
    Table::create(directory, counter).append(Row(counter).set(counter.next, 4));
    std::multiset<int> confirmed = registerTogether(40, [](int) { return 0; });
    confirmed.insert({1, 2, 3});

    std::multiset<int> expected;
    // Runs to 323: three rows from the fixture and 8 times 40 registered.
    for (int number = 1; number <= 3 + 8 * 40; ++number)
        expected.insert(number);
    EXPECT_EQ(confirmed, expected);
    EXPECT_EQ(storedNumbers(), expected);
    expectSoundIndex(ours);
}

TEST_F(Locks, ProcessesKilledInMidWriteLoseNothingThatWasConfirmed) {
    Table::create(directory, counter).append(Row(counter).set(counter.next, 4));
    std::multiset<int> confirmed;
    // Workstation 0 gets 0, the value that the test above gives to all. The others get a different
    // write in each round: round 2, workstation 3 gets 100 + 16 + 3 = 119.
    for (int round = 0; round < 4; ++round)
        confirmed.merge(registerTogether(
            20, [&](int workstation) { return workstation == 0 ? 0 : 100 + round * 8 + workstation; }));

    const std::multiset<int> stored = storedNumbers();
    // Workstation 0 alone confirms 20 in each of four rounds, so 80 is the least; fewer than 640
    // shows that some were really cut short.
    EXPECT_GE(confirmed.size(), 4 * 20U);
    EXPECT_LT(confirmed.size(), 4 * 8 * 20U);
    // Stored numbers may exceed the confirmed ones, since a process can die between writing a row
    // and reporting it.
    EXPECT_TRUE(std::ranges::includes(stored, confirmed));
    // The numbers are sorted, so a repeated one would stand next to its twin.
    EXPECT_EQ(std::ranges::adjacent_find(stored), stored.end());
    expectSoundIndex(ours);
}

} // namespace
} // namespace quorvane::table
