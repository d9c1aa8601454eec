/*
 * Lists the deaths of 2024 with listDeaths and checks its two tables: enfsujvig, with a count for
 * each disease, and enfsvdet, with a detail row for each death taken. A run returns both tables
 * and also writes them to the site, so the tests look at either place. Deaths are added before the
 * run, and several tests run twice to see that the second result does not depend on the first.
 */
#include "reports/tabulations/death_lists.h"
#include "support/printers.h"
#include "tabulation_fixture.h"

namespace quorvane::reports {
namespace {

using site::enfsujvig, site::enfsvdet;
using testing::ElementsAre;

class DeathListing : public testing::Test {
protected:
    DeathLists list(Selection selection) { return listDeaths(site, selection, Period::calendarYear(2024)); }

    tests::TestSite site;
};

TEST_F(DeathListing, EachDiseaseIsFoundByTheCodeThatItsRowShows) {
    // Each code is stored in cd63cief alone. A count of 1 in each row therefore shows that this
    // field is searched and that no disease takes a death meant for another.
    for (const QString& code : site.column(enfsujvig, enfsujvig.codcie10))
        addDeath(site, {{defunciones.cd63cief, code}});
    const DeathLists lists = list(Selection::Notifiable);
    ASSERT_EQ(lists.enfsujvig.rows().size(), 23U);
    EXPECT_THAT(columnOf(lists.enfsujvig, "cantidad"), testing::Each("1"));
    // The detail row must show the code that was found, which here is the content of cd63cief.
    EXPECT_EQ(columnOf(lists.enfsvdet, "codcie10"), columnOf(lists.enfsvdet, "cf"));
}

TEST_F(DeathListing, ADeathCountsOnceUnderTheEarliestDiseaseAndNothingAccumulates) {
    addDeath(site, {{defunciones.cd63ciec, "A90"}, {defunciones.estado, "A"}});
    addDeath(site, {{defunciones.cd63ciea, "A90"}, {defunciones.cd63caubas, "B509"}});
    addDeath(site, {{defunciones.cd63ciea, "A370"}, {defunciones.lf56fecha, "31/12/2024"}});
    addDeath(site, {{defunciones.cd63ciea, "A39"}, {defunciones.cd63cieb, "A391"}, {defunciones.cd63ciec, "A75"}});
    // One day past the period, and below it a death without a date: neither is listed, while 31
    // December above is within it.
    addDeath(site, {{defunciones.cd63ciea, "A90"}, {defunciones.lf56fecha, "01/01/2025"}});
    addDeath(site, {{defunciones.cd63ciea, "A90"}, {defunciones.lf56fecha, ""}});

    // Another window has the register and the diseases open meanwhile.
    const table::Table deaths = site.open(defunciones), diseases = site.open(enfsujvig);
    // If counts were added to those of an earlier run, the second run would show 2 where 1 is
    // expected.
    std::ignore = list(Selection::Notifiable);
    const DeathLists lists = list(Selection::Notifiable);
    EXPECT_EQ(countsIn(lists.enfsujvig, {"posicion"}),
              (CountedCells{{"02 cantidad", 1}, {"16 cantidad", 1}, {"18 cantidad", 1}}));
    // The returned counts are also the ones stored in the site's table, although another handle
    // has it open.
    EXPECT_EQ(site.column(enfsujvig, enfsujvig.cantidad), columnOf(lists.enfsujvig, "cantidad"));
    // The stored detail rows are not sorted by position, unlike the comparison by position above.
    EXPECT_THAT(site.column(enfsvdet, enfsvdet.posicion), ElementsAre("18", "16", "02"));
}

TEST_F(DeathListing, ADetailRowPutsTheCodesIntoWordsAndLeavesBlankWhatACatalogLacks) {
    const auto& d = defunciones;
    addDeath(site, {{d.numserie, "000000777"},
                    {d.lf57nomest, "POSTA"},
                    {d.rg13dist, "03"},
                    {d.id22apepat, "MUÑOZ"},
                    {d.id21nombre, "JOSÉ"},
                    {d.da32edad, 5},
                    {d.dp71med, "1"},
                    {d.dp72nombre, "DRA. SOL"},
                    {d.dp74cmp, "012345"},
                    {d.cd63ciea, "A00"},
                    {d.cd63cied, "A998"},
                    {d.cd63caubas, "A50"}});
    // A second death with codes that the catalogs lack, an unknown age unit and no sex.
    addDeath(site, {{d.coddisa, "77"}, {d.rg11dpto, "77"}, {d.da32tiem, "7"}, {d.da31sexo, ""}, {d.cd63caubas, "A20"}});
    // Leaves A00 as the only disease. The second death, with A20, matches no row, yet it gets a
    // detail row whose first four cells are blank.
    site.replaceRows(enfsujvig, {{{enfsujvig.posicion, "15"},
                                  {enfsujvig.cabecera, "Agua"},
                                  {enfsujvig.codcie10, "A00"},
                                  {enfsujvig.descie10, "El cólera"}}});

    const output::WorkTable details = list(Selection::Notifiable).enfsvdet;
    // The age is padded to three places. A998 keeps its code, but its cell among the names at the
    // end is blank.
    EXPECT_EQ(rowOf(details, 0), "15|Agua|A00|El cólera|00000001|000000777|01|" +
                                     site.cell(site::kutadisa, 1, site::kutadisa.distdscl) +
                                     "|00|00|POSTA|ALTAVEGA|ALTAVEGA|PEÑA DORADA|MUÑOZ ,JOSÉ|HOMBRE|  5AÑOS|10/03/2024|"
                                     "MEDICO|DRA. SOL|012345|A00|||A998|||A50|Cólera||||||Sífilis congénita");
    // Unknown codes such as 77 are shown while their names stay blank. The comma between surname
    // and first name remains even when both are empty.
    EXPECT_EQ(rowOf(details, 1), "||||00000002||77||00|00||||| ,|||10/03/2024||||||||||A20|||||||Peste");
}

TEST_F(DeathListing, TheMaternalListTakesTheFirstPregnancyCodeAndResetsTheDiseases) {
    addDeath(site, {{defunciones.cd63cieb, "O15"}, {defunciones.cd63caubas, "O95"}});
    addDeath(site, {{defunciones.cd63ciea, "A90"}, {defunciones.cd63caubas, "O95"}});
    addDeath(site, {{defunciones.cd63ciea, "O199"}});
    // A digit zero or a small letter in place of the capital O is no pregnancy code, so this death
    // is not listed.
    addDeath(site, {{defunciones.cd63ciea, "015"}, {defunciones.cd63cieb, "o15"}});
    std::ignore = list(Selection::Notifiable);

    const output::WorkTable details = list(Selection::Maternal).enfsvdet;
    // The first death has O15 before O95 and is listed under O15. The second skips A90 and is
    // listed under O95. O199 is taken too, but its code cell stays blank.
    EXPECT_THAT(columnOf(details, "codcie10"), ElementsAre("O15", "O95", ""));
    EXPECT_EQ(columnOf(details, "descie10").front(), "Eclampsia");
    EXPECT_THAT(site.column(enfsvdet, enfsvdet.posicion), ElementsAre("01", "01", "01"));
    // The run for notifiable diseases came first, so zeros here mean that the maternal run has
    // cleared the counts.
    EXPECT_THAT(site.column(enfsujvig, enfsujvig.cantidad), testing::Each("0"));
}

} // namespace
} // namespace quorvane::reports
