#include "catalogs/code_classes.h"
#include "catalogs/icd_code.h"

#include <gtest/gtest.h>

namespace quorvane::catalogs {
namespace {

TEST(CodeClasses, TheListsExpandToAllTheirCodes) {
    EXPECT_EQ(DATOS_RB.size(), 1859);
    EXPECT_EQ(datosno.size(), 162);
    EXPECT_EQ(datos_sm.size(), 150);
    EXPECT_EQ(datos_sf.size(), 892);
}

TEST(CodeClasses, ASubdivisionListsItsCategoryButACategoryNotItsSubdivisions) {
    for (const char* code : {"D63", "E89", "E895", " p75 "})
        EXPECT_TRUE(datosno.contains(code)) << code;
    for (const char* code : {"D630", "E88", "Z99", "", "  "})
        EXPECT_FALSE(datosno.contains(code)) << code;
}

TEST(CodeClasses, TrivialMeansListedOrIllDefined) {
    for (const char* code : {"B30", "B07", "B369", "H000", "R00", "r09 ", "R949", "R96", "R99", "R999"})
        EXPECT_TRUE(isTrivial(code)) << code;
    for (const char* code : {"B070", "B370", "R95", "R950", "Q999", "I219", ""})
        EXPECT_FALSE(isTrivial(code)) << code;
    EXPECT_FALSE(DATOS_RB.contains("R99"));
    EXPECT_FALSE(isIllDefined("B07"));
}

TEST(CodeClasses, ARangeHoldsSubdivisionsOnlyWhenItNamesThem) {
    EXPECT_TRUE((CodeRange{"I20", "I25"}.holds("I25")));
    EXPECT_FALSE((CodeRange{"I20", "I25"}.holds("I250")));
    EXPECT_TRUE((CodeRange{"G401", "G419"}.holds("G41")));
    EXPECT_FALSE((CodeRange{"G401", "G419"}.holds("G40")));
    EXPECT_FALSE((CodeRange{"I10", ""}.holds("I10")));
}

} // namespace
} // namespace quorvane::catalogs
