/*
 * Checks the catalog look-ups that turn codes into descriptions, against tables of a test site.
 * Each test adds or replaces the rows that would expose a wrong match, then asks for codes that
 * are partial, padded or missing.
 */
#include "catalogs/answers.h"
#include "catalogs/icd_catalog.h"
#include "catalogs/limits.h"
#include "catalogs/places.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::catalogs {
namespace {

TEST(LookUps, AnAnswerIsPaddedOnlyWhereItsTableHasTwoDigits) {
    tests::TestSite site;
    // Without this row, an empty answer padded to "00" would find nothing anyway, and the
    // expectation below would prove little.
    site.add(site::grupocupacion, {{site::grupocupacion.code, "00"}, {site::grupocupacion.description, "CERO"}});
    const Answers groups(site, site::grupocupacion);
    EXPECT_EQ(groups.describe("7 "), "ESTUDIANTE");
    EXPECT_EQ(groups.describe(""), std::nullopt);
    EXPECT_TRUE(Answers(site, site::nivinstrucciondef).describe("3"));
    EXPECT_TRUE(Answers(site, site::tiposexo).describe("3"));

    const Answers occupations(site, site::ocupacion);
    // Occupations have three-digit codes, so "60" is neither padded nor taken as a beginning.
    EXPECT_EQ(occupations.describe("601"), "AGRICULTOR");
    EXPECT_EQ(occupations.describe("60"), std::nullopt);
}

TEST(LookUps, APlaceNeedsEachOfItsCodesWhole) {
    tests::TestSite site;
    const Places places(site);
    EXPECT_EQ(places.district("01", "01", "03"), "PEÑA DORADA");
    EXPECT_EQ(places.country("04", "07"), "ESPAÑA");
    EXPECT_EQ(places.district("01", "01", ""), std::nullopt);
    // Run together, these parts give "010103", the same as the valid "01", "01", "03". The look-up
    // must not be fooled by the sum.
    EXPECT_EQ(places.district("01", "", "0103"), std::nullopt);
    EXPECT_EQ(places.department("0"), std::nullopt);

    EXPECT_EQ(places.centre("0101019999"), std::nullopt);
    site.add(site::kutacenp, {{site::kutacenp.cpoccpo, "0101019999"}, {site::kutacenp.cpotdscl, "NUEVO AMANECER"}});
    EXPECT_EQ(places.centre("0101019999"), "NUEVO AMANECER");
}

TEST(LookUps, ACategoryFindsItsSubdivisionOnlyByItsBeginning) {
    using site::catcie10;
    tests::TestSite site;
    // A099 is stored ahead of A090, so that the answer "Colitis" for "a09" shows the choice
    // following code order and not row order.
    site.replaceRows(catcie10, {{{catcie10.cod, "A099"}, {catcie10.desc, "Diarrea"}},
                                {{catcie10.cod, "A090"}, {catcie10.desc, "Colitis"}}});
    const IcdCatalog cie10(site);
    EXPECT_EQ(cie10.describe(" a099"), "Diarrea");
    // An exact search does not settle for a subdivision; findBeginning does, except for an empty
    // code.
    EXPECT_FALSE(cie10.find("A09"));
    EXPECT_EQ(cie10.findBeginning("a09 ").value().desc, "Colitis");
    EXPECT_FALSE(cie10.findBeginning(""));
}

TEST(LookUps, TheDisaCodesAreBoundedWhateverTheirStoredOrder) {
    using site::kutadisa;
    tests::TestSite site;
    // Neither the first nor the last row stored is the lowest code; the bounds must still be 3 and
    // 12.
    site.replaceRows(kutadisa, {{{kutadisa.discdisa, "12"}}, {{kutadisa.discdisa, "03"}}, {{kutadisa.discdisa, "07"}}});
    const Bounds bounds = disaBounds(site);
    EXPECT_TRUE(bounds.hold(3) && bounds.hold(12));
    EXPECT_FALSE(bounds.hold(2) || bounds.hold(13));
}

} // namespace
} // namespace quorvane::catalogs
