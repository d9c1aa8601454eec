/*
 * Checks how record numbers are drawn from the one-row counter of each register, births from
 * correla and deaths from correladef. Taking a number writes it into the caller's row and moves
 * the counter on; giving it back reads it from that same row, so the row must be kept between the
 * two calls. Births also carry a batch number, which moves with the counter.
 */
#include "site/numbering.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

#include <future>
#include <set>

namespace quorvane::site {
namespace {

using tests::TestSite;

TEST(Numbering, AMultipleOfTheBatchSizeClosesItsBatch) {
    TestSite site;
    site.change(parametro, 1, {{parametro.tamlote, 50}});
    // The counter holds the next number to give, not the last one given. Here 49 and 50 go to
    // batch 1, 50 closes it as a multiple of the batch size, and 51 opens batch 2, which leaves
    // the counter at 52.
    site.change(correla, 1, {{correla.corrregnum, 49}});
    for (int i = 0; i < 3; ++i)
        site.addRecord(births);

    EXPECT_THAT(site.column(nacidviv, nacidviv.codregistr), testing::ElementsAre("00000049", "00000050", "00000051"));
    EXPECT_THAT(site.column(nacidviv, nacidviv.numlote), testing::ElementsAre("000001", "000001", "000002"));
    EXPECT_EQ(site.cell(correla, 1, correla.corrregnum), "52");
    EXPECT_EQ(site.cell(correladef, 1, correladef.corregdef), "1");
}

TEST(Numbering, ABatchSizeOfZeroOrLessNeverAdvancesTheBatch) {
    TestSite site;
    // Zero cannot be used as a divisor, and every number is a multiple of -1, so a bare remainder
    // test would crash on the first and close a batch at each birth on the second.
    for (const int size : {0, -1}) {
        site.change(parametro, 1, {{parametro.tamlote, size}});
        site.addRecord(births);
        EXPECT_EQ(site.cell(correla, 1, correla.numcorrlot), "1");
    }
}

TEST(Numbering, GivesTheLastNumberAndThenChangesNothing) {
    TestSite site;
    site.change(correladef, 1, {{correladef.corregdef, 99'999'999}});
    EXPECT_EQ(site.cell(defunciones, site.addRecord(deaths), defunciones.codregistr), "99999999");
    // Deaths have now used up their eight digits. Births still have numbers left, but their batch
    // no longer fits in six digits, and that alone must exhaust the counter.
    site.change(correla, 1, {{correla.numcorrlot, 1'000'000}});

    for (const Register* which : {&deaths, &births}) {
        // The whole counter row is compared, so a refused take may not move the batch or another
        // column either.
        const table::Row counter = site.onlyRow(which->counter);
        table::Row row(which->table);
        EXPECT_EQ(takeRecordNumber(site, *which, row), Numbering::CounterExhausted);
        EXPECT_TRUE(row.blank(which->codregistr));
        EXPECT_EQ(site.onlyRow(which->counter), counter);
    }
}

TEST(Numbering, GivesNoNumberWhileTheCounterIsHeld) {
    const TestSite site;
    const auto held = site.lockOnlyRow(correladef);
    table::Row row(defunciones);
    EXPECT_EQ(takeRecordNumber(site, deaths, row), Numbering::CounterHeld);
    EXPECT_TRUE(row.blank(defunciones.codregistr));
}

TEST(Numbering, ANumberGoesBackOnlyWhileNoLaterOneWasTaken) {
    TestSite site;
    // The birth that takes 50 closes its batch.
    site.change(parametro, 1, {{parametro.tamlote, 50}});
    site.change(correla, 1, {{correla.corrregnum, 50}});
    site.change(correladef, 1, {{correladef.corregdef, 50}});
    for (const Register* which : {&births, &deaths}) {
        // For births the first take moves the counter from 50 to 51 and the batch from 1 to 2.
        // Giving 50 back must undo both, or the row would differ from this copy.
        const table::Row before = site.onlyRow(which->counter);
        table::Row first(which->table);
        ASSERT_EQ(takeRecordNumber(site, *which, first), Numbering::Done);
        EXPECT_TRUE(giveBackRecordNumber(site, *which, first));
        EXPECT_EQ(site.onlyRow(which->counter), before);

        ASSERT_EQ(takeRecordNumber(site, *which, first), Numbering::Done);
        table::Row second(which->table);
        ASSERT_EQ(takeRecordNumber(site, *which, second), Numbering::Done);
        const table::Row taken = site.onlyRow(which->counter);
        // The first row holds 50 and the second 51, so the counter stands at 52. Stepping back for
        // 50 would hand out 51 a second time.
        EXPECT_FALSE(giveBackRecordNumber(site, *which, first));
        EXPECT_EQ(site.onlyRow(which->counter), taken);
        {
            const auto held = site.lockOnlyRow(which->counter);
            // The refusal under the lock leaves the number in the row, so the same row can give it
            // back once the lock is gone.
            EXPECT_FALSE(giveBackRecordNumber(site, *which, second));
        }
        EXPECT_TRUE(giveBackRecordNumber(site, *which, second));
        table::Row third(which->table);
        ASSERT_EQ(takeRecordNumber(site, *which, third), Numbering::Done);
        EXPECT_EQ(third.text(which->codregistr), second.text(which->codregistr));
    }
    // Numbers 50 and 51 remain taken. The batch moved on just once in the end, although 50 was
    // drawn twice.
    EXPECT_EQ(site.cell(correla, 1, correla.corrregnum), "52");
    EXPECT_EQ(site.cell(correla, 1, correla.numcorrlot), "2");
}

TEST(Numbering, WorkstationsSavingAtOnceNeitherShareNorSkipANumber) {
    const TestSite site;
    const auto takeTwenty = [&] {
        std::vector<QString> taken;
        // The loop counts numbers received, not attempts: a take that finds the counter held by
        // another thread is simply tried again. Each thread has a row of its own and shares just
        // the site.
        for (table::Row row(defunciones); taken.size() < 20;)
            if (takeRecordNumber(site, deaths, row) == Numbering::Done)
                taken.push_back(text::of(row, defunciones.codregistr));
        return taken;
    };
    // The async policy is needed for real contention, since a deferred task would not run until
    // get() and the four would follow one another.
    std::future<std::vector<QString>> workstations[4];
    for (auto& workstation : workstations)
        workstation = std::async(std::launch::async, takeTwenty);

    std::set<QString> numbers;
    for (auto& workstation : workstations)
        for (const QString& number : workstation.get())
            numbers.insert(number);
    // The set drops duplicates, so 4 times 20 distinct numbers with 80 as the largest leave no
    // room for a gap from 1 up. Leading zeros make text order agree with number order.
    EXPECT_EQ(numbers.size(), 80U);
    EXPECT_EQ(*numbers.rbegin(), "00000080");
}

} // namespace
} // namespace quorvane::site
