/*
 * Checks crosstabs from stored records to finished tables. The fixture fills the tables of a test
 * site, runs crosstabOf over 2024 for a generator and a query, and hands the result to the tests.
 * They compare it as text: linesOf keeps whole rows, with their padding, while totalsOf keeps
 * labels with totals other than 0, for tests that are about counting. Age classes, catalogs and
 * records have to be in place before a run, and a test that changes them runs the query again.
 */
#include "output/typesetter.h"
#include "reports/crosstabs/crosstab.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::reports {
namespace {

using site::defunciones;
using site::nacidviv;
using site::rangoedades;
using testing::ElementsAre;

// Both ends belong to the period: births of 1 January and 31 December 2024 are counted below,
// those of the day before and the day after are not.
const Period year2024({2024, 1, 1}, {2024, 12, 31});

/// Each row with its cells joined by "|".
std::vector<std::string> linesOf(const output::WorkTable& table) {
    std::vector<std::string> lines;
    for (const output::Row& row : table.rows()) {
        QStringList cells;
        for (const output::Value& cell : row)
            cells << output::shown(cell);
        lines.push_back(cells.join('|').toStdString());
    }
    return lines;
}

/// "label=total" of the rows after the titles whose total is not 0.
std::vector<std::string> totalsOf(const Crosstab& crosstab) {
    std::vector<std::string> totals;
    // Needs the titles row to be present, since subspan(1) is undefined on an empty table.
    for (const output::Row& row : std::span(crosstab.rep01.rows()).subspan(1)) {
        // Totals come padded on the left, as in "         3", so they are trimmed before the
        // comparison. Negative and blank totals pass this test and stay in the list.
        if (const QString total = output::shown(row[1]).trimmed(); total != "0")
            totals.push_back((output::shown(row[0]) + "=" + total).toStdString());
    }
    return totals;
}

class CrosstabRun : public testing::Test {
protected:
    // Replaces all age classes. Each entry is order, lower bound and upper bound, and the entries
    // may be stored in another sequence than their order says.
    void setAges(const std::vector<std::array<int, 3>>& classes) {
        std::vector<tests::Cells> rows;
        rows.reserve(classes.size());
        for (const auto& [order, lower, upper] : classes)
            rows.push_back(
                {{rangoedades.norden, order}, {rangoedades.lowerBound, lower}, {rangoedades.upperBound, upper}});
        site.replaceRows(rangoedades, rows);
    }

    /// A man of thirty who died on 1 March 2024, but for these cells.
    void addDeath(const tests::Cells& cells) {
        // The defaults are stored first and the caller's cells are written over them, so a test
        // names only the cells it is about, and can blank a default with an empty string.
        const auto record = site.addRecord(site::deaths, {{defunciones.lf56fecha, "01/03/2024"},
                                                          {defunciones.da31sexo, "1"},
                                                          {defunciones.da32edad, 30},
                                                          {defunciones.da32tiem, "1"}});
        site.change(defunciones, record, cells);
    }

    Crosstab run(const Generator& generator, Query query) const {
        // The query is a copy, so setting the period here leaves the caller's query alone, but
        // also replaces a period that the caller had set.
        query.period = year2024;
        return crosstabOf(site, generator, query);
    }

    tests::TestSite site;
};

TEST_F(CrosstabRun, NamesColumnsByRecordAndCountsOverlapsTwiceGapsInTheTotalAndAnnulledBirthsToo) {
    // The classes share the age 20, and the one that is shown first is stored second.
    setAges({{2, 20, 29}, {1, 10, 20}});
    const std::vector<std::tuple<int, const char*, const char*>> births{{15, "01/01/2024", "N"},
                                                                        {20, "31/12/2024", "A"},
                                                                        {45, "01/06/2024", "E"},
                                                                        {15, "31/12/2023", "N"},
                                                                        {15, "01/01/2025", "N"}};
    for (const auto& [age, born, state] : births)
        site.addRecord(site::births, {{nacidviv.a11eddmdre, age},
                                      {nacidviv.a2fechanac, born},
                                      {nacidviv.estado, state},
                                      {nacidviv.a12leeescr, "1"}});

    const output::WorkTable ages = run(birthsGenerator(), {1, 1}).rep01;
    // The first class shown, 10 to 20, is the second record of its table. Its column is c2 and not
    // c1, so the name follows the record and not the displayed order.
    EXPECT_EQ(ages.columns()[2].name, "c2");
    // Row totals add up their cells. Ages 15 and 20 give 2 + 1 = 3 in the first row, because 20 is
    // in both columns; in the second row 20 alone gives 1 + 1 = 2. The Total row counts births
    // instead: 3, with the 45 that fits no class.
    EXPECT_THAT(linesOf(ages),
                ElementsAre("TITULOS||10 hasta 20  Años|20 hasta 29  Años", "Total|         3|         2|         1",
                            "10 hasta 20 Años|         3|         2|         1",
                            "20 hasta 29 Años|         2|         1|         1"));

    const Crosstab literacy = run(birthsGenerator(), {1, 14});
    EXPECT_EQ(literacy.report.layout.name, "RE_1_14");
    EXPECT_EQ(output::shown(literacy.rep01.at(0, "c1")), "SI , sabe leer y escribir ");
    // The columns no longer overlap, so the same births now give row totals of 2 and 1.
    EXPECT_THAT(totalsOf(literacy), ElementsAre("Total=3", "10 hasta 20 Años=2", "20 hasta 29 Años=1"));
}

TEST_F(CrosstabRun, CountsAnAgeInYearsWhateverItsUnit) {
    setAges({{1, 0, 0}, {2, 1, 120}});
    for (const char* unit : {"1", "2", "3", "4", "9", ""})
        addDeath({{defunciones.da32edad, 5}, {defunciones.da32tiem, unit}});
    // Five in unit 1 is an age of 5 years. Five in units 2, 3 and 4 counts as age 0, which fills
    // the first class with 3. Unit 9 and a blank unit leave the age unknown, hence the 2 in the
    // last row.
    EXPECT_THAT(totalsOf(run(deathsGenerator(), {1, 7})),
                ElementsAre("Total=6", "0 hasta 0 Años=3", "1 hasta 120 Años=1", "Dato no registrado en el formato=2"));
}

TEST_F(CrosstabRun, EndsDeathsWithWhatTheRowsLeaveEvenBelowZero) {
    // The default death is aged 30, the bound that both classes share, so it is counted in both
    // rows.
    setAges({{1, 0, 30}, {2, 30, 60}});
    // With one sex in the catalog there is no column for the second death, and it is missing from
    // Total as well.
    site.replaceRows(site::tiposexo, {{{site::tiposexo.code, "1"}, {site::tiposexo.description, "HOMBRE"}}});
    addDeath({});
    addDeath({{defunciones.da31sexo, "2"}});
    const Crosstab crosstab = run(deathsGenerator(), {1, 7});
    // The last row is Total less the age rows: 1 - 1 - 1 = -1. Its column cell stays blank here,
    // and the column title is filled up to 30 characters.
    EXPECT_THAT(linesOf(crosstab.rep01), ElementsAre("TITULOS||HOMBRE" + std::string(24, ' '), "Total|1|         1",
                                                     "0 hasta 30 Años|1|         1", "30 hasta 60 Años|1|         1",
                                                     "Dato no registrado en el formato|-1|"));
    // The report's table has no titles row and no padding, and it shows the -1 in the column too.
    EXPECT_THAT(linesOf(crosstab.report.table), ElementsAre("Total|1|1", "0 hasta 30 Años|1|1", "30 hasta 60 Años|1|1",
                                                            "Dato no registrado en el formato|-1|-1"));
}

TEST_F(CrosstabRun, PadsSchoolingAndLetsABlankClassTakeEveryDeath) {
    for (const char* schooling : {"1", "01", "0", ""})
        addDeath({{defunciones.da34codniv, schooling}});
    // "1" and "01" meet in the same row, so the stored code is compared as two characters, while
    // "0" and the blank remain apart.
    EXPECT_THAT(totalsOf(run(deathsGenerator(), {9, 7})),
                ElementsAre("Total=4", "NINGUN NIVEL=1", "INICIAL=2", "Dato no registrado en el formato=1"));

    addDeath({{defunciones.cd65codaut, "1"}});
    // The only class has no code, and it takes all five deaths, with and without a code of their
    // own. Nothing is left for the last row, so totalsOf drops it.
    site.replaceRows(site::t65, {{{site::t65.description, "TODOS"}}});
    EXPECT_THAT(totalsOf(run(deathsGenerator(), {13, 7})), ElementsAre("Total=5", "TODOS=5"));
}

TEST_F(CrosstabRun, RestrictsByOfficeAndByCause) {
    for (const char* cause : {"A000", "A010", "A162", "I219", "Z000", "", "A0X"})
        addDeath({{defunciones.cd63caubas, cause}});
    addDeath({{defunciones.cd63caubas, "A001"}, {defunciones.codred, "02"}});
    const Generator causes = causesGenerator();

    // The first chapter gets A000, A010, A162 and the A001 of the other office. The blank cause
    // and A0X belong to no chapter and make up the last row.
    EXPECT_THAT(totalsOf(run(causes, {14, 7})),
                ElementsAre("Total=8", testing::EndsWith("parasitarias=4"), testing::EndsWith("circulatorio=1"),
                            testing::EndsWith("salud=1"), "Dato no registrado en el formato=2"));
    // A choice is a list of codes and a list of their names. Only the death with codred 02
    // matches.
    EXPECT_THAT(totalsOf(run(causes, {.valuefilas = 7, .valuecolumnas = 1, .office = {{"01", "02"}, {"", ""}}})),
                ElementsAre("Total=1", "HOMBRE=1"));
    // Choosing chapter 01 leaves its four deaths, split into groups: A000, A010 and A001 in the
    // first, A162 in the second.
    EXPECT_THAT(totalsOf(run(causes, {.valuefilas = 15, .valuecolumnas = 7, .cause = {{"01"}, {"Infecciosas"}}})),
                ElementsAre("Total=4", "Enfermedades infecciosas intestinales=3", "Tuberculosis=1"));

    const Crosstab chosen =
        run(causes,
            {.valuefilas = 14, .valuecolumnas = 7, .cause = {{"01", "001", "A00"}, {"I", "Intestinales", "Cólera"}}});
    EXPECT_EQ(chosen.rep01.rows().size(), 3);
    // Of the eight deaths A000 and A001 are in the chosen category. totalsOf lists no Total here,
    // unlike in the wider runs above.
    EXPECT_THAT(totalsOf(chosen), ElementsAre("Cólera=2"));
    // Restrictions that are not set keep their colon in this text, so the position of a name tells
    // which restriction it is.
    EXPECT_EQ(output::shown(chosen.cabrep.at(0, "filtro")), QString(": ").repeated(15) + ": I: Intestinales: Cólera");
    EXPECT_EQ(output::shown(chosen.cabrep.at(0, "TAMBITO")), "");
}

TEST_F(CrosstabRun, DescribesTheRunInItsHeader) {
    Query query{.valuefilas = 6,
                .valuecolumnas = 7,
                .rowYear = 2023,
                .placeSelector = 4,
                .place = {{"01", "02"}, {"ALTAVEGA", "SANTA MARIA DE LOS BRISALES ALTOS"}}};
    // The header table cuts the long province name to 24 characters, and the column title takes
    // its year from rowYear, not from the period.
    EXPECT_THAT(
        linesOf(run(birthsGenerator(), query).cabrep),
        ElementsAre("Desde:01/01/2024 Hasta:31/12/2024|"
                    "Sexo del nacido vivo  segun lugar de Lugar de Incripcion del nacido vivo y Meses del año 2023|"
                    "Sexo del nacido vivo|REP6X7Y|Meses del año 2023|PROVINCIA SANTA MARIA DE LOS BRISA|DISA ALTAVEGA|"
                    ": : : : : : : : : : DEPARTAMENTO ALTAVEGA: PROVINCIA SANTA MARIA DE LOS BRISA: : : : |"
                    "||||||||| DEPARTAMENTO ALTAVEGA| PROVINCIA SANTA MARIA DE LOS BRISA||||"));

    query.office = {{"01"}, {"NORTE"}};
    const Crosstab crosstab = run(birthsGenerator(), query);
    // The chosen office replaces the DISA ALTAVEGA that the run above gave without one.
    EXPECT_EQ(output::shown(crosstab.cabrep.at(0, "TAMBITO")), "DISA NORTE");
    // Unlike the header table, the heading lines carry the province name in full.
    EXPECT_THAT(
        crosstab.report.heading.lines,
        ElementsAre(
            "Lugar de Incripcion del nacido vivo: DEPARTAMENTO ALTAVEGA, PROVINCIA SANTA MARIA DE LOS BRISALES ALTOS",
            "Digitado en: DISA NORTE", "Fecha de nacimiento: 01/01/2024 al 31/12/2024"));
}

TEST_F(CrosstabRun, SetsTheStartersAgeClassesBySexUprightInTypeAsLargeAsTheScreensOwnText) {
    addDeath({});
    const output::Report report = run(deathsGenerator(), {1, 7}).report;
    ASSERT_EQ(report.table.rows().size(), 16U) << "the total, 14 age classes and the ages not recorded";
    const std::vector<output::Page> pages = output::typeset(report);
    // Stops the test if there is no page, because pages[0] is read next.
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].size, output::uprightSheet);
    int lines = 0;
    for (const output::Text& text : pages[0].texts) {
        if (text.face.style != output::Style::Body && text.face.style != output::Style::Faint)
            continue;
        ++lines;
        // 13 pixels at 96 to the inch, as the screens' own text.
        EXPECT_EQ(text.face.size, 97) << text.lines.join(' ').toStdString();
        EXPECT_FALSE(text.face.narrow) << "a table with room to spare keeps its figures wide";
    }
    // Fifteen rows of five cells each. The count also makes sure that the loop has measured texts
    // at all.
    EXPECT_EQ(lines, 15 * 5);
}

TEST_F(CrosstabRun, TakesFromNoColumnClassesToForty) {
    addDeath({});
    setAges({});
    // Totals add up the columns, so without column classes even the stored death gives 0.
    EXPECT_THAT(linesOf(run(deathsGenerator(), {7, 1}).rep01),
                testing::IsSupersetOf({"TITULOS|", "Total|0", "HOMBRE|0"}));
    setAges(std::vector(40, std::array{1, 0, 120}));
    // All forty classes span 0 to 120, so the one man is counted once in each.
    EXPECT_THAT(totalsOf(run(deathsGenerator(), {7, 1})), ElementsAre("Total=40", "HOMBRE=40"));
    // A 41st class is one too many for columns, even a blank one, while the same 41 are accepted
    // as rows.
    site.add(rangoedades, {});
    EXPECT_THROW(run(deathsGenerator(), {7, 1}), table::Error);
    EXPECT_NO_THROW(run(deathsGenerator(), {1, 7}));
}

} // namespace
} // namespace quorvane::reports
