/*
 * Checks the lists of ICD codes and the ranges they are built from. Lists are expanded and counted
 * by code length, then asked about single codes, including padded and lower-case ones. The trivial
 * class is tested as the union of a list and the ill-defined causes.
 */
#include "catalogs/code_classes.h"
#include "catalogs/icd_code.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvane::catalogs {
namespace {

// Three characters make a category and four a subdivision. The set has as many members as the
// list, so no code occurs twice.
TEST(CodeClasses, TheListsExpandToAllTheirCodesEachOnce) {
    const struct {
        const CodeList* list;
        qsizetype categories;
        qsizetype subdivisions;
    } lists[]{{&DATOS_RB, 17, 1842}, {&datosno, 82, 80}, {&datos_sm, 26, 124}, {&datos_sf, 132, 760}};
    for (const auto& [list, categories, subdivisions] : lists) {
        const QStringList& codes = list->codes();
        const auto ofLength = [&](qsizetype length) {
            return std::ranges::count_if(codes, [length](const QString& code) { return code.size() == length; });
        };
        EXPECT_EQ(ofLength(3), categories);
        EXPECT_EQ(ofLength(4), subdivisions);
        EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    }
    for (const QString& code : datos_sm.codes())
        EXPECT_FALSE(datos_sf.codes().contains(code)) << code.toStdString();
    // The range of male codes is probed at both ends: N40 and N51 are in, N52 is out.
    EXPECT_TRUE(datos_sm.codes().contains("N51") && datos_sm.codes().contains("N40") &&
                !datos_sm.codes().contains("N52"));
}

// E895 is found through its category E89, but D630 is not found although D63 is contained.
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
    // R99 is trivial as an ill-defined cause and not through the list; B07 is the reverse.
    EXPECT_FALSE(DATOS_RB.contains("R99"));
    EXPECT_FALSE(isIllDefined("B07"));
}

// The results agree with plain text order: G401 < G41 < G419 puts G41 inside, while G40 sorts
// before G401 and I250 after I25. An empty upper end holds nothing.
TEST(CodeClasses, ARangeHoldsSubdivisionsOnlyWhenItNamesThem) {
    EXPECT_TRUE((CodeRange{"I20", "I25"}.holds("I25")));
    EXPECT_FALSE((CodeRange{"I20", "I25"}.holds("I250")));
    EXPECT_TRUE((CodeRange{"G401", "G419"}.holds("G41")));
    EXPECT_FALSE((CodeRange{"G401", "G419"}.holds("G40")));
    EXPECT_FALSE((CodeRange{"I10", ""}.holds("I10")));
}

} // namespace
} // namespace quorvane::catalogs
