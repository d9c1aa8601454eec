/*
 * Checks the lookups from a cause code to its chapter, its group and its row in the list of 667,
 * with tables of codes and the keys they must give. A lookup returns a pointer to a row, or null
 * when no row covers the code. keyOf turns null into an empty key, so misses are compared in the
 * same way as hits.
 */
#include "reports/icd10/chapters.h"
#include "reports/icd10/groups.h"
#include "reports/icd10/list_667.h"

#include <gtest/gtest.h>

namespace quorvane::reports {
namespace {

struct Case {
    std::string_view code;
    std::string_view key; ///< empty: in no row
};

std::string_view keyOf(const auto* row) {
    return row ? row->key : "";
}

TEST(Icd10Maps, ChaptersEndAtTheirLastCategory) {
    // D489 is still in 02 and "D50 " already in 03, while D49 between them is in no chapter. Codes
    // may have three characters, four, or a blank in fourth place.
    const Case cases[] = {{"A099", "01"}, {"D489", "02"}, {"D50 ", "03"}, {"T983", "19"}, {"Y98", "20"},
                          {"Z000", "21"}, {"D49", ""},    {"K94", ""},    {"U071", ""},   {"    ", ""}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(keyOf(chapterOf(code)), key) << code;
}

TEST(Icd10Maps, GroupsTakeTheWidestBlockAndLeaveGaps) {
    // Z000 has a chapter, 21, but no group, so a code found by one map may be missing from
    // another.
    const Case cases[] = {{"A09", "001"},  {"A150", "002"}, {"B97", "020"}, {"B99", "021"},  {"C509", "022"},
                          {"S069", "174"}, {"T794", "192"}, {"W19", "196"}, {"X599", "196"}, {"Y099", "198"},
                          {"Y98", "203"},  {"J09", ""},     {"T89", ""},    {"Y99", ""},     {"Z000", ""}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(keyOf(groupOf(code)), key) << code;
}

TEST(Icd10Maps, GroupsAreNumberedInOrderAndEachLiesWithinOneChapter) {
    int number = 0;
    std::string_view previousCode;
    for (const Group& group : groups()) {
        EXPECT_EQ(std::stoi(std::string(group.key)), ++number);
        // Each group must begin after the last code of the one before, which rules out overlaps.
        // The empty start value sorts before any code.
        EXPECT_LT(previousCode, group.codes.first);
        ASSERT_NE(chapterOf(group.codes.first), nullptr) << group.key;
        // Compares pointers, so both ends must give the very same chapter row. The null check
        // above keeps two misses from passing as equal.
        EXPECT_EQ(chapterOf(group.codes.first), chapterOf(group.codes.last)) << group.key;
        previousCode = group.codes.last;
    }
    EXPECT_EQ(number, 203);
}

TEST(Icd10Maps, List667SplitsCategoriesByTheirFourthCharacter) {
    // B170 and B181 go to 104 but B171 to 109, and B179 to no row. A blank fourth character counts
    // as well: "B19 " has a row and "A85 " has none.
    const Case cases[] = {{"R54", "000"},  {"A099", "101"}, {"A852", "103"}, {"A851", "109"}, {"A858", "109"},
                          {"B169", "104"}, {"B170", "104"}, {"B181", "104"}, {"B171", "109"}, {"B19 ", "109"},
                          {"I46", "305"},  {"I51", "304"},  {"Y09", "512"},  {"Y87", "514"},  {"N41", "614"},
                          {"A85 ", ""},    {"B18", ""},     {"B179", ""},    {"S720", ""},    {"Z000", ""}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(keyOf(subgroup667Of(code, "1")), key) << code;
}

TEST(Icd10Maps, BreastCancerFollowsTheSex) {
    EXPECT_EQ(keyOf(subgroup667Of("C509", "2")), "206");
    EXPECT_EQ(keyOf(subgroup667Of("C509", "1")), "214");
    // A sex other than 1 or 2 leaves C50 without a row, while C49 below does not depend on the
    // sex.
    EXPECT_EQ(keyOf(subgroup667Of("C509", "3")), "");
    EXPECT_EQ(keyOf(subgroup667Of("C49", "3")), "214");
}

} // namespace
} // namespace quorvane::reports
