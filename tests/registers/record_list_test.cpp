/*
 * Searches record lists over four invented people and checks both the record found, 0 when there
 * is none, and the order the list is left in. The table is filled first, a RecordList is opened on
 * it, and its cursor is walked to read the current order.
 */
#include "registers/record_list.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::registers {
namespace {

using site::births, site::deaths;
using testing::ElementsAre;
using enum SearchBy;

class RecordListTest : public testing::Test {
protected:
    /// The fourth record came from another site, where its number was 9.
    void fill(const site::Register& which) {
        // Takes the column name from the first part of the tag's key, so that one fill serves both
        // registers.
        const auto surname = [](const table::Tag& tag) { return tag.key().parts().front().column; };
        const std::array<const char*, 3> people[] = {{"PEREZ", "NUÑEZ", "010000030"},
                                                     {"GARCIA", "ROJAS", "010000020"},
                                                     {"PEREZ", "GARCIA", "010000010"},
                                                     {"GARAY", "LUNA", "020000005"}};
        for (const auto& [first, second, form] : people)
            site.addRecord(which, {{surname(which.byFirstSurname), first},
                                   {surname(which.bySecondSurname), second},
                                   {which.serial, form}});
        // Number 9 now stands under disa 02, which is why a search for 9 finds nothing.
        site.change(which.table, 4, {{which.table.coddisa, "02"}, {which.codregistr, "00000009"}});
    }

    static std::vector<table::RecordNumber> listed(const RecordList& list) {
        std::vector<table::RecordNumber> records;
        for (const table::Row& row : list.cursor())
            records.push_back(row.record());
        return records;
    }

    tests::TestSite site;
};

TEST_F(RecordListTest, ASearchFindsTheFirstMatchAndLeavesItsOrder) {
    fill(births);
    // GAR matches by prefix, and GARAY sorts before GARCIA, so record 4 is found. Both surnames
    // are joined before they are compared: PEREZG with ARCIA still meets PEREZGARCIA. A surname
    // miss falls back to record order, while a form number miss keeps the form order 3, 2, 1, 4.
    const struct {
        Search search;
        table::RecordNumber found;
        std::vector<table::RecordNumber> order;
    } cases[] = {
        {{.by = Number, .number = "2"}, 2, {1, 2, 3, 4}},
        {{.by = Number, .number = "9"}, 0, {1, 2, 3, 4}},
        {{.by = FirstSurname, .firstSurname = "GAR"}, 4, {4, 2, 1, 3}},
        {{.by = FirstSurname, .firstSurname = "ZAPATA"}, 0, {1, 2, 3, 4}},
        {{.by = SecondSurname, .secondSurname = "NUÑ"}, 1, {3, 4, 1, 2}},
        {{.by = BothSurnames, .firstSurname = "PEREZG", .secondSurname = "ARCIA"}, 3, {4, 2, 3, 1}},
        {{.by = FormNumber, .formNumber = "01000002"}, 2, {3, 2, 1, 4}},
        {{.by = FormNumber, .formNumber = "03"}, 0, {3, 2, 1, 4}},
    };
    for (const auto& [search, found, order] : cases) {
        RecordList list(site, births, {});
        EXPECT_THAT(listed(list), ElementsAre(4, 3, 2, 1));
        EXPECT_EQ(list.find(search), found);
        EXPECT_EQ(listed(list), order);
    }
}

TEST_F(RecordListTest, ARowThatIsNotListedIsNotFound) {
    fill(births);
    RecordList list(site, births,
                    {.filter = [](const table::RowView& row) { return row.record() != 1; }, .missKeepsTagOrder = true});
    // Record 1 is the first PEREZ but is filtered out, so the search goes on to 3.
    EXPECT_EQ(list.find({.by = FirstSurname, .firstSurname = "PEREZ"}), 3U);
    EXPECT_EQ(list.find({.by = SecondSurname, .secondSurname = "NUÑEZ"}), 0U);
    // Sorted by second surname, GARCIA, LUNA, ROJAS: missKeepsTagOrder holds that order after the
    // miss.
    EXPECT_THAT(listed(list), ElementsAre(3, 4, 2));
}

TEST_F(RecordListTest, DeathsAreFoundByWholeSurnamesWithoutATagOverBoth) {
    fill(deaths);
    RecordList list(site, deaths, {.wholeValues = true});
    EXPECT_EQ(list.find({.by = BothSurnames, .firstSurname = "GARAY", .secondSurname = "ROJAS"}), 0U);
    EXPECT_EQ(list.find({.by = BothSurnames, .firstSurname = "PEREZ", .secondSurname = "GAR"}), 0U);
    EXPECT_THAT(listed(list), ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(list.find({.by = BothSurnames, .firstSurname = "PEREZ", .secondSurname = "GARCIA"}), 3U);
    // Sorted by first surname alone: of the two PEREZ, record 1 comes before 3 although NUÑEZ
    // sorts after GARCIA.
    EXPECT_THAT(listed(list), ElementsAre(4, 2, 1, 3));
    EXPECT_EQ(list.find({.by = FirstSurname, .firstSurname = "GAR"}), 0U);
}

} // namespace
} // namespace quorvane::registers
