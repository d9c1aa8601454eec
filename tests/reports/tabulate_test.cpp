/*
 * Runs tabulate for many pairings of screen, tabulation and delivery and checks the columns, rows,
 * headings and file names it gives. run combines its arguments with the place and period held by
 * the fixture, so a test changes those members between runs. Each run returns a table and also
 * leaves a work table on disk, which leftBehind opens. Preview and spreadsheet can differ in
 * columns and in rows for the same deaths, so several tests ask for both. The expected counts come
 * from the same maps of causes that icd10 provides.
 */
#include "output/typesetter.h"
#include "reports/heading.h"
#include "reports/icd10/chapters.h"
#include "reports/icd10/groups.h"
#include "reports/icd10/list_667.h"
#include "support/printers.h"
#include "tabulation_fixture.h"

#include <QRegularExpression>

namespace quorvane::reports {
namespace {

using enum Tabulation;
using enum Delivery;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tabulate : public testing::Test {
protected:
    Tabulated run(const QString& screen, Tabulation tabulation, Delivery delivery = Preview) {
        // The screen's name selects the variant, on which layout, column order and file name
        // depend. The year is fixed at 2024 and is separate from the period: some file names carry
        // the one, some the other.
        return tabulate(site, {variantNamed(screen), tabulation, delivery, place, period, 2024});
    }

    // Replaces the register with one woman's death for each cause given, all alike but for the
    // cause.
    void addMany(const std::vector<std::string>& causes) {
        // Stores one death to get a filled row as a pattern. The register is emptied right after,
        // so the pattern itself is not counted.
        table::Row death = site.open(defunciones).read(addDeath(site, {{defunciones.da31sexo, "2"}}));
        site.replaceRows(defunciones, {});
        // A single batch takes all rows, up to 100,000 in the tests below, and has to be committed
        // before the register is tabulated.
        table::Batch batch = site.open(defunciones).batch();
        for (const std::string& cause : causes)
            batch.append(death.set(defunciones.cd63caubas, cause));
        batch.commit();
    }

    table::Table leftBehind(const std::string& file) { return table::Table::open(site.crutadata() / file); }

    tests::TestSite site;
    Hierarchy::Choice place;
    // The period runs across a change of year, and its last day is the date that addDeath gives by
    // default, so the tests also rely on the end being included.
    Period period{{2023, 3, 5}, {2024, 3, 10}};
};

/// The column names, with each long run of counts shortened to its first and last.
QString outlineOf(const output::WorkTable& table) {
    QStringList names;
    for (const output::Column& column : table.columns())
        names << column.name;
    // Turns "E_01 E_02" and so on up to "E_12" into "E_01..E_12". Names outside the run stay, so a
    // column before, between or after the runs still shows in the outline.
    return names.join(' ').replace(
        QRegularExpression("(E_0D_7D|E_10_14|E_01|E_EstSalud) .* (E_MAS65AM|E_50_MAS|E_12|E_otro)"), "\\1..\\2");
}

TEST_F(Tabulate, KeepsTheEstablishedColumnOrdersAndNames) {
    addDeath(site, {{defunciones.mm81duran, "1"}});
    // These pieces are joined into column lists. Those that others follow end in a blank, while
    // ageSex closes a list and has none.
    const QString unstated = "E_IGNORA E_IGNORAM E_IGNORAH totindet ", ageSex = "E_0D_7D..E_MAS65AM";
    const QString list = "grupo desgrupo sgrupo dessgrupo intervalo ", chapter = "CAPI_COD ROMANO CAPI_DES INICIO FIN ";
    const QString sites = "CAPI_COD romano CAPI_DES INICIO FIN ", group = "grup_cod grup_des INICIO FIN capi_cod ";
    const QString maternal = "CODGRUPO Cadena desgrupo COD desC ", codes = "dpto nomdpto prov nomprov dist ";
    const QString dates = "5_3_2023_Al_10_3_2024", common = "Re_DefMatEdadDiag_" + dates;
    const struct {
        QString screen;
        Tabulation tabulation;
        // Entries that leave out exported have it empty, which the last check of the loop reads as
        // the same columns as the preview.
        QString layout, previewed, file, exported;
    } cases[] = {
        {"_frmrepvarios2", List667, "_DE_RE667", list + unstated + ageSex, "Re_LstOPSEdadSexo_" + dates, list + ageSex},
        {"_frmrepvarios2", Chapters, "_de_red2", chapter + unstated + ageSex, "Re_PorCapitEdadSexo_" + dates,
         chapter + ageSex},
        {"_frmrepvarios2", ExternalCauses, "_de_red7", group + unstated + ageSex, "Re_PorCapXXEdadSexo_" + dates,
         group + ageSex},
        {"_frmrepvarios2", Injuries, "_de_red5", group + unstated + ageSex, "Re_PorCapXIXEdadSexo_" + dates,
         group + ageSex},
        {"_frmrepvarios2", SitesOfOccurrence, "_de_red10", sites + "E_EstSalud..E_otro totindet E_ignor",
         "Re_PorSitOcuCapit_" + dates, sites + "E_EstSalud..E_otro E_ignor"},
        {"_frmrepvarios2", MaternalByCertification, "_de_red14", codes + "nomdist " + unstated + "E_Ccerti E_Scerti",
         "Re_MatTipCert_LInsc_" + dates, codes + "nomdist E_Ccerti E_Scerti"},
        {"_frmrepvarios2", Months, "_DE_Reame", codes + "nomdist " + unstated + "E_01..E_12", "Re_DefAnoMes_LInsc_2024",
         codes + "nomdist E_01..E_12"},
        {"_frmrepvarios2", Districts, "_De_ReD11", codes + unstated + "nomdist " + ageSex,
         "Re_DefSexoEdadLInsc_" + dates, codes + "nomdist " + ageSex},
        {"_frmrepvarios2", MaternalByDiagnosis, "_de_red12",
         maternal + "E_10_14..E_50_MAS totindet E_IGNORAM E_IGNORAH E_IGNORA", common,
         maternal + "E_10_14..E_50_MAS E_IGNORA"},
        {"_frmrepvarios3", Groups, "_de_red3b", group + unstated + ageSex, "Re_SexEdaXGrupoCie10_" + dates,
         group + ageSex},
        {"_frmrepvarios4", Categories, "_de_red3c", "COD DESC " + unstated + ageSex, "Re_SexEdaXCategCie10_" + dates,
         "COD DESC " + ageSex},
        // From here on the spreadsheet has the columns of the preview.
        {"frmrepvarios", List667, "DE_RE667", list + unstated + ageSex, common},
        {"frmrepvarios", SitesOfOccurrence, "de_red10", sites + unstated + "E_EstSalud..E_otro E_ignor", common},
        {"frmrepvarios", MaternalByCertification, "de_red14", codes + unstated + "nomdist E_Ccerti E_Scerti", common},
        {"frmrepvarios", Months, "DE_Reame", codes + "nomdist " + unstated + "E_01..E_12", common},
        {"frmrepvarios", Districts, "De_ReD11", codes + "nomdist " + unstated + ageSex, common},
        {"frmrepvarios", MaternalByDiagnosis, "de_red12", maternal + unstated + "E_10_14..E_50_MAS", common},
        {"_v1", MaternalByCertification, "_de_red14", codes + "nomdist " + unstated + "E_Ccerti E_Scerti", common},
        {"_v2", Months, "_DE_Reame", codes + "nomdist " + unstated + "E_00 E_01..E_12", common},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.layout.toStdString());
        const Tabulated previewed = run(each.screen, each.tabulation);
        EXPECT_EQ(previewed.layout.name, each.layout);
        EXPECT_EQ(outlineOf(previewed.table), each.previewed);
        // The layout must also fit the table it comes with: together they have to yield at least
        // one page.
        EXPECT_FALSE(
            output::typeset(reportOf(site, previewed.layout, previewed.headingLines, previewed.table)).empty());
        const Tabulated exported = run(each.screen, each.tabulation, Spreadsheet);
        // The file name is checked on the spreadsheet run, which can also order or drop columns
        // differently from the preview.
        EXPECT_EQ(exported.fileName, each.file);
        EXPECT_EQ(outlineOf(exported.table), each.exported.isEmpty() ? each.previewed : each.exported);
    }
}

TEST_F(Tabulate, EveryCodeOfTheCatalogReachesTheRowOfItsMap) {
    std::vector<std::string> codes;
    for (const QString& code : site.column(site::catcie10, site::catcie10.cod))
        codes.push_back(code.toStdString());
    // Guards against a catalog that was loaded only in part, with which the comparisons below
    // would prove little.
    ASSERT_GT(codes.size(), 14000U);
    addMany(codes);

    // Builds the expected counts from the map itself: each code with a key adds 1 to each given
    // column of that key's row. J189, for example, adds 1 to "10 E_20A_49A" and 1 to "10
    // E_20A_49AM" for the chapters.
    const auto expectRows = [&](Tabulation tabulation, const QString& key, const QStringList& columns, auto keyOf) {
        CountedCells expected;
        for (const std::string& code : codes) {
            // A code without a key loops over an empty list, so nothing is expected for it, and a
            // count that turned up would fail the comparison.
            for (const QString& column : keyOf(code).empty() ? QStringList() : columns)
                ++expected[text::fromStored(keyOf(code)) + ' ' + column];
        }
        EXPECT_EQ(countsIn(run("_frmrepvarios2", tabulation).table, {key}), expected) << key.toStdString();
    };
    using Code = std::string_view;
    // Gives an empty key for null, which expectRows takes as belonging to no row.
    const auto keyIn = [](const auto* row) { return row ? row->key : Code(); };
    const QStringList women{"E_20A_49A", "E_20A_49AM"};
    // No sex is passed, so the default must be the one that addMany stores, because the row of C50
    // depends on it.
    expectRows(List667, "sgrupo", women, [&](Code code) { return keyIn(subgroup667Of(code)); });
    expectRows(Chapters, "CAPI_COD", women, [&](Code code) { return keyIn(chapterOf(code)); });
    expectRows(Groups, "grup_cod", women, [&](Code code) { return keyIn(groupOf(code)); });
    expectRows(Categories, "COD", women, [](Code code) { return code.substr(0, 3); });
    // Only causes that begin with O have a row here, so for the others the key is cut to nothing.
    // Reading code[0] needs a code that is not empty.
    expectRows(MaternalByDiagnosis, "COD", {"E_30_34"},
               [](Code code) { return code.substr(0, code[0] == 'O' ? 3 : 0); });
}

TEST_F(Tabulate, ARowOfUnstatedAgesAloneIsPrintedAndExportedThoughOnlyThePreviewHasColumnsForIt) {
    // Unit 9 leaves the age unstated, so the death is in none of the age columns.
    addDeath(site, {{defunciones.cd63caubas, "X599"}, {defunciones.da32tiem, "9"}, {defunciones.da32edad, 0}});
    // The number is the length of the whole list, which the spreadsheet has in full, while the
    // preview shows just the one row with a count.
    for (const auto& [tabulation, rows] : {std::pair{ExternalCauses, 9U}, {Groups, 203U}, {Categories, 2051U}}) {
        const Tabulated previewed = run("_frmrepvarios2", tabulation);
        EXPECT_EQ(previewed.nothingFound, "");
        EXPECT_THAT(columnOf(previewed.table, "E_IGNORAH"), ElementsAre("1"));
        const Tabulated exported = run("_frmrepvarios2", tabulation, Spreadsheet);
        EXPECT_EQ(exported.nothingFound, "");
        EXPECT_EQ(exported.table.rows().size(), rows);
        // The spreadsheet lacks the columns for unstated ages, so no count other than 0 is left in
        // it, and still it does not report that nothing was found.
        EXPECT_EQ(countsIn(exported.table, {}), CountedCells());
    }
    const Tabulated byOffice = run("frmrepvarios", Groups, Spreadsheet);
    EXPECT_EQ(byOffice.nothingFound, "");
    EXPECT_EQ(byOffice.table.rows().size(), 203U);
}

TEST_F(Tabulate, WithNoDeathsTheShortListsComeOutAtZeroAndTheDistrictsSaySo) {
    // ExternalCauses is the odd one: its preview drops the rows at zero and comes out empty, while
    // its spreadsheet keeps all 9. The other three keep their rows in both.
    for (const auto& [tabulation, previewed, exported] : std::vector<std::tuple<Tabulation, std::size_t, std::size_t>>{
             {List667, 68, 68}, {Chapters, 21, 21}, {ExternalCauses, 0, 9}, {Injuries, 21, 21}}) {
        EXPECT_EQ(run("_frmrepvarios2", tabulation).nothingFound, "");
        EXPECT_EQ(run("_frmrepvarios2", tabulation).table.rows().size(), previewed);
        EXPECT_EQ(run("_frmrepvarios2", tabulation, Spreadsheet).table.rows().size(), exported);
    }
    for (const Tabulation tabulation : {MaternalByCertification, Months, Districts})
        EXPECT_EQ(run("_frmrepvarios2", tabulation).nothingFound,
                  "No se encontraron registros que cumplen con este criterio");
    // The work table is written even when nothing is found, with no rows in it.
    EXPECT_EQ(leftBehind("tempdist.dbf").size(), 0U);
}

TEST_F(Tabulate, FollowsAnOfficesOwnRowList) {
    // The office's file has its columns in another order and lacks INICIO and FIN, so columns have
    // to be found by name and missing ones left blank.
    table::Layout own;
    const auto title = own.text("grup_des", 20), key = own.text("grup_cod", 3), chapter = own.text("capi_cod", 2);
    table::Table groups = table::Table::create(site.crutadata() / "grupo.dbf", own);
    for (const auto& [code, name] :
         {std::pair{"197", "first"}, {"195", "traffic"}, {"197", "second"}, {"088", "stray"}})
        groups.append(groups.blankRow().set(key, code).set(title, name).set(chapter, "20"));
    for (const char* cause : {"X600", "W19", "J189"})
        addDeath(site, {{defunciones.cd63caubas, cause}});

    const output::WorkTable table = run("_frmrepvarios2", ExternalCauses, Spreadsheet).table;
    // The rows come sorted by key, not as stored, and the two with 197 keep their order among
    // themselves.
    EXPECT_THAT(columnOf(table, "grup_des"), ElementsAre("stray", "traffic", "first", "second"));
    // X600 belongs to group 197 and is counted in the first of its two rows only. W19 belongs to
    // 196, which this list lacks. J189 is not counted either, although its group 088 is listed
    // here under chapter 20.
    EXPECT_THAT(columnOf(table, "E_20A_49A"), ElementsAre("0", "0", "1", "0"));
    EXPECT_THAT(columnOf(table, "INICIO"), testing::Each(""));
}

TEST_F(Tabulate, DistrictsComeInCodeOrderAndAreNamedAsEachScreenDoes) {
    site.add(site::kutadist, {{site::kutadist.dstcdpto, "01"},
                              {site::kutadist.dstcprov, "01"},
                              {site::kutadist.dstcdist, "50"},
                              {site::kutadist.dsttdscl, "NUESTRA SEÑORA DE LOS REMEDIOS"}});
    // Stored in descending order, so that the ascending rows below come from sorting.
    for (const char* district : {"77", "50", "03"})
        addDeath(site, {{defunciones.rg13dist, district}});

    const output::WorkTable eachLevel = run("_frmrepvarios2", Months).table;
    // The name of district 50 has 30 characters and is cut to 25. District 77 is not in the
    // catalog and has a blank name.
    EXPECT_THAT(columnOf(eachLevel, "nomdist"), ElementsAre("PEÑA DORADA", "NUESTRA SEÑORA DE LOS REM", ""));
    EXPECT_THAT(columnOf(eachLevel, "nomdpto"), testing::Each("ALTAVEGA"));
    // On this screen an unknown district also loses the name of its department, whereas the one
    // above looks up each level by itself.
    EXPECT_THAT(columnOf(run("_v1", Months).table, "nomdpto"), ElementsAre("ALTAVEGA", "ALTAVEGA", ""));
}

TEST_F(Tabulate, TheMonthsOfARangeAreHeadedByItsYearsAndTakeUndatedDeathsWhenItHasNoStart) {
    addDeath(site);
    addDeath(site, {{defunciones.lf56fecha, ""}});
    // This place stays in force for all runs of the test, and its name is cut to 25 characters in
    // the heading.
    place = {{"01"}, {"UN DEPARTAMENTO DE NOMBRE LARGO"}};
    EXPECT_THAT(run("_v1", Months).headingLines,
                ElementsAre("   Segun Distrito del Lugar de Inscripcion     ",
                            "Lugar de registro: UN DEPARTAMENTO DE NOMBRE", "      Año: 2023 a 2024",
                            "Fecha de defunción: 05/03/2023 al 10/03/2024"));
    period = Period::calendarYear(2021);
    // Both ends lie in one year, so the heading names it once and not as a range.
    EXPECT_THAT(run("_v1", Months).headingLines, testing::Contains("      Año: 2021"));

    period = {{}, {2024, 12, 31}};
    // Without a start the undated death is within the period and goes to E_00, while the dated one
    // stays in its month, March.
    EXPECT_EQ(countsIn(run("_v1", Months).table, {"dist"}), (CountedCells{{"01 E_00", 1}, {"01 E_03", 1}}));
    period = {};
    const Tabulated undated = run("_v1", Months, Spreadsheet);
    // With both ends empty only the undated death is left.
    EXPECT_EQ(countsIn(undated.table, {"dist"}), (CountedCells{{"01 E_00", 1}}));
    // Each empty date is written into the file name as three zeros.
    EXPECT_EQ(undated.fileName, "Re_DefMatEdadDiag_0_0_0_Al_0_0_0");
}

TEST_F(Tabulate, LeavesTheWholeWorkTableBehindAndIsNotStoppedByAWorkstationThatHoldsIt) {
    addDeath(site);
    std::ignore = run("_frmrepvarios2", List667);
    // This tabulation uses the same file as the one before and replaces its content.
    std::ignore = run("_frmrepvarios2", Groups);
    const table::Table held = leftBehind("Lista667.dbf");
    // The file has all 203 groups, although a preview of them shows only rows with a count.
    EXPECT_EQ(held.size(), 203U);
    // The default death is found through the file's first index, under its group 088.
    EXPECT_EQ(held.find(held.tags().at(0), "088").value().integer(held.layout().column("E_20A_49AH")), 1);

    // Runs while held still has the file open. The counts returned must be those of the chapters
    // all the same.
    EXPECT_EQ(countsIn(run("_frmrepvarios2", Chapters).table, {"CAPI_COD"}),
              (CountedCells{{"10 E_20A_49A", 1}, {"10 E_20A_49AH", 1}}));
}

TEST_F(Tabulate, ACountTooWideForItsColumnIsAFailureThatKeepsThePreviousWorkTable) {
    // Leaves a work table of 21 chapters behind, to be recognised by its size afterwards.
    std::ignore = run("_frmrepvarios2", Chapters);
    // All 100,000 deaths share one cause, so they add up in a single row, where the number no
    // longer fits.
    addMany(std::vector<std::string>(100'000, "J189"));
    // The call is wrapped in a lambda because ThrowsMessage has to make it itself to catch the
    // error.
    EXPECT_THAT([&] { return run("_frmrepvarios2", List667); }, ThrowsMessage<table::Error>(HasSubstr("Lista667")));
    // Still the 21 chapters and not the 68 rows of the list, so the failed run has not touched the
    // file.
    EXPECT_EQ(leftBehind("Lista667.dbf").size(), 21U);
}

} // namespace
} // namespace quorvane::reports
