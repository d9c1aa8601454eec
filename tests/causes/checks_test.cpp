/*
 * Checks codes against the sex and age of the deceased. The two functions answer in opposite
 * senses: chksexo returns true for a conflict, chkedad returns true for an age that can stand.
 * Only chkedad needs the catalog, whose limits the test writes itself.
 */
#include "catalogs/icd_catalog.h"
#include "causes/checks.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::causes {
namespace {

using site::catcie10;

TEST(SexCheck, ACodeOfTheOtherSexIsIncompatible) {
    EXPECT_TRUE(chksexo("c61 ", "2"));
    EXPECT_TRUE(chksexo("O141", "1"));
    EXPECT_FALSE(chksexo("C61", "1"));
    EXPECT_FALSE(chksexo("O141", "2"));
    for (const char* sex : {"1", "2"}) {
        EXPECT_TRUE(chksexo("D07", sex)) << "it has subdivisions for each sex";
        EXPECT_FALSE(chksexo("", sex));
    }
    EXPECT_FALSE(chksexo("D07", "3"));
}

TEST(AgeCheck, OnlyAStatedAgeOutsideTheLimitsFails) {
    tests::TestSite site;
    // Limits are compared across units: 028D is 672 hours, so 671 fails and 672 passes, and 012M
    // is 360 days. P95 has no upper limit yet 1 hour fails, whereas J189 has no lower limit and 90
    // years passes. P070 has no row, so nothing is held against it.
    site.replaceRows(catcie10, {{{catcie10.cod, "A35"}, {catcie10.linf, "028D"}, {catcie10.lsup, "120A"}},
                                {{catcie10.cod, "P07"}, {catcie10.linf, "000H"}, {catcie10.lsup, "012M"}},
                                {{catcie10.cod, "P95"}, {catcie10.linf, "000H"}},
                                {{catcie10.cod, "J189"}, {catcie10.lsup, "001D"}}});
    const catalogs::IcdCatalog cie10(site);
    const struct {
        const char* code;
        int age;
        const char* unit;
        bool plausible;
    } cases[]{
        {"a35 ", 27, "3", false}, {"A35", 28, "3", true},   {"A35", 671, "4", false}, {"A35", 672, "4", true},
        {"A35", 120, "1", true},  {"A35", 121, "1", false}, {"A35", 0, "9", true},    {"A35", 50, "", false},
        {"P07", 50, "", true},    {"P07", 1, "1", true},    {"P07", 360, "3", true},  {"P07", 361, "3", false},
        {"P95", 0, "4", true},    {"P95", 1, "4", false},   {"J189", 90, "1", true},  {"P070", 90, "1", true},
    };
    for (const auto& [code, age, unit, plausible] : cases)
        EXPECT_EQ(chkedad(cie10, code, catalogs::Age::ofDeceased(age, unit)), plausible)
            << code << ' ' << age << ' ' << unit;
}

} // namespace
} // namespace quorvane::causes
