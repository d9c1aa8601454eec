/*
 * Checks the rows that a fresh `TestSite` begins with: that a code stored in one table is found in
 * the table it points to, that a catalog does not repeat a code, and that the codes which screens
 * fall back on exist. The last test fills two sites with the same invented births and deaths and
 * compares them. `expectToHold` serves both the starter rows and the invented ones and takes its
 * work as a list of `Reference`s.
 */
#include "site/repeated_codes.h"
#include "support/invented_records.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::setup {
namespace {

using namespace site;
using tests::TestSite;

/// The key of every row of `from` finds a row of `to`.
struct Reference {
    // Declarations and tag are held by reference, so they must outlive the list; the key is held
    // by value because it is put together in place.
    const Declaration& from;
    table::KeyExpression key;
    const Declaration& to;
    const table::Tag& tag;
};

// Looks up the key of each source row in the target through `tag`, so the parts of `key` must be
// joined in the order that this index uses.
void expectToHold(const Site& site, const std::vector<Reference>& references) {
    for (const auto& [from, key, to, tag] : references) {
        const table::Table target = site.open(to);
        // A source table without rows would pass the loop below with nothing tried, so emptiness
        // is a failure of its own.
        EXPECT_GT(site.open(from).size(), 0U) << from.name();
        for (const table::Row& row : site.open(from).cursor())
            EXPECT_TRUE(target.find(tag, key.of(row))) << from.name() << ": " << key.of(row) << " in " << to.name();
    }
}

TEST(StarterRows, ReferOnlyToRowsThatExist) {
    expectToHold(
        TestSite(),
        {
            {kutacenp, kutacenp.cpocdpto + kutacenp.cpocprov + kutacenp.cpocdist, kutadist, kutadist.byCode},
            {kutadisa, kutadisa.discdpto + kutadisa.discprov + kutadisa.discdist, kutadist, kutadist.byCode},
            {kutaestab, kutaestab.estcdpto + kutaestab.estcprov + kutaestab.estcdist, kutadist, kutadist.byCode},
            {kutaestab, kutaestab.estctests, sitocurr, sitocurr.byCode},
            {kutaestab, kutaestab.estcdisa, kutadisa, kutadisa.byCode},
            {kutarede, kutarede.redcdisa, kutadisa, kutadisa.byCode},
            {kutamicr, kutamicr.mrecdisa + kutamicr.mrecred, kutarede, kutarede.byCode},
            {pais, pais.cod_cont, continen, continen.byCode},
        });
}

// Set-up reads only the CSV files for repeats; the tables that it derives from others are tried here.
TEST(StarterRows, NameEachRowOfACatalogByACodeOfItsOwn) {
    const TestSite site;
    for (const Declaration* declared : allTables()) {
        // A new collector for each table, because the same code in two catalogs is no repeat.
        RepeatedCodes seen(*declared);
        long long place = 0;
        site.open(*declared).scan([&](const table::RowView& row) {
            // Places count from 1, as the increment comes before the call.
            const auto first = seen.earlier(row, ++place);
            EXPECT_FALSE(first) << declared->name() << ": " << declared->codeOf(row).toStdString();
        });
    }
}

TEST(StarterRows, HoldTheCodesThatTheScreensPutIntoEmptyAnswers) {
    const TestSite site;
    const std::pair<const CodeTable&, const char*> defaults[] = {{nivinstruccion, "00"},
                                                                 {nivinstruccion, "99"},
                                                                 {nivinstrucciondef, "99"},
                                                                 {ocupacion, "999"},
                                                                 {estconyugedef, "9"},
                                                                 {sitocurrdef, "9"},
                                                                 {t35, "9"},
                                                                 {tiempo, "9"}};
    for (const auto& [codes, code] : defaults)
        EXPECT_TRUE(site.open(codes).find(codes.byCode, code)) << codes.name();

    // An empty box is looked up as "00": such a row would let these questions go unanswered.
    for (const CodeTable* codes : {&sitocurr, &attparto, &tipparto, &condpart, &grupocupacion, &estconyuge})
        EXPECT_FALSE(site.open(*codes).find(codes->byCode, "00")) << codes->name();
}

TEST(StarterRows, HoldTheWholeIcd10WithItsMarksAndLimits) {
    const TestSite site;
    const table::Table icd = site.open(catcie10);
    EXPECT_GT(icd.size(), 14'000U);
    // The first three characters of a code must themselves be a row: O721 needs O72, while A00
    // finds itself. ASSERT stops at the first gap instead of reporting thousands of rows.
    for (const table::Row& row : icd.cursor())
        ASSERT_TRUE(icd.find(catcie10.byCode, row.text(catcie10.cod).substr(0, 3))) << row.text(catcie10.cod);

    const auto entry = [&](const char* code) {
        const table::Row row = icd.find(catcie10.byCode, code).value();
        return QStringList{text::of(row, catcie10.sexo), text::of(row, catcie10.linf), text::of(row, catcie10.lsup)};
    };
    EXPECT_THAT(entry("U071"), testing::ElementsAre("", "", ""));
    EXPECT_THAT(entry("C61"), testing::ElementsAre("M", "", ""));
    EXPECT_THAT(entry("O721"), testing::ElementsAre("F", "010A", "054A"));
    EXPECT_THAT(entry("P220"), testing::ElementsAre("", "000H", "011M"));
    EXPECT_EQ(text::of(icd.find(catcie10.byCode, "A00").value(), catcie10.desc), "Cólera");
}

TEST(InventedRecords, UseTheSitesCatalogsAndCountersAndAreRepeatable) {
    TestSite site;
    // The twin receives the same calls in the same order, so rows that differ would show that the
    // generator is not repeatable.
    const TestSite twin;
    for (const Register* which : {&births, &deaths}) {
        tests::addInventedRecords(site, *which, 500);
        tests::addInventedRecords(twin, *which, 500);
        EXPECT_EQ(site.open(which->table).read(500), twin.open(which->table).read(500));
    }
    const Defunciones& death = defunciones;
    const Nacidviv& birth = nacidviv;
    // This has to follow the loop above, since `expectToHold` also fails on an empty register.
    expectToHold(site, {
                           {death, death.cd63caubas, catcie10, catcie10.byCode},
                           {death, death.cd63ciea, catcie10, catcie10.byCode},
                           {death, death.rh42dpto + death.rh43prov + death.rh44dist, kutadist, kutadist.byCode},
                           {birth, birth.a3coddep + birth.a3codprov + birth.a3coddist, kutadist, kutadist.byCode},
                           {birth, birth.a19codest, kutaestab, kutaestab.byCode},
                       });

    // The 500 invented births have used up the numbers before this one, so the next record is 501,
    // written with eight digits, and falls in lot 11. Records invented without moving the counters
    // would give a lower number here.
    const table::RecordNumber next = site.addRecord(births);
    EXPECT_EQ(site.cell(nacidviv, next, nacidviv.codregistr), "00000501");
    EXPECT_EQ(site.cell(nacidviv, next, nacidviv.numlote), "000011");
}

} // namespace
} // namespace quorvane::setup
