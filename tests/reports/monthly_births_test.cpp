/*
 * Counts births per month by facility, by district of birth and by district of registration, first
 * through countMonthlyBirths and then through its screen. The fixture stores births around the
 * edges of 2023, and linesOf reduces each row to its labels and the months with births. The
 * function also leaves a work table, tempdist, on disk, which one test examines. The screen tests
 * export to spreadsheets and compare these with a direct count on the same site.
 */
#include "reports/screens/monthly_births_screen.h"
#include "support/clerk.h"
#include "support/spreadsheet_reader.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::reports {
namespace {

using site::nacidviv;
using testing::ElementsAre;

/// Each row's texts joined by "|", then "month:births" of the months that have any.
std::vector<std::string> linesOf(const output::WorkTable& table) {
    std::vector<std::string> lines;
    for (const output::Row& row : table.rows()) {
        QString line;
        // The last twelve cells are the months and the labels are what precedes them: nine by
        // facility, six by district. A row of fewer than twelve cells would break the subtraction.
        for (const output::Value& label : std::span(row).first(row.size() - 12))
            line += output::shown(label) + "|";
        for (int month = 0; const output::Value& births : std::span(row).last(12)) {
            // The month advances before the test, so that months without births are passed over
            // but still numbered.
            if (++month; output::numberIn(births) != 0)
                line += QString(" %1:%2").arg(month).arg(output::numberIn(births));
        }
        lines.push_back(line.toStdString());
    }
    return lines;
}

class BirthsPerMonth : public testing::Test {
protected:
    BirthsPerMonth() {
        // Four births fall in 2023, the first and last day included. One is dated 2024, and the
        // last has no date and is counted in neither year.
        add("31/12/2023", "0100000001", "010101", "020101");
        add("01/01/2023", "0100000001", "010101", "010177", "A");
        add("15/01/2023", "7777777777", "020101", "");
        add("16/01/2023", "8888888888", "010101", "020101");
        add("01/01/2024", "", "010101", "010101");
        add("", "0100000001", "010101", "010101");
    }

    // place and registry are six digits, two each for department, province and district, so
    // "010177" becomes 01, 01 and 77. An empty string leaves all three blank.
    void add(const QString& born, const QString& facility, const QString& place, const QString& registry,
             const char* state = "N") {
        site.addRecord(site::births, {{nacidviv.a2fechanac, born},
                                      {nacidviv.a19codest, facility},
                                      {nacidviv.estado, state},
                                      {nacidviv.a3coddep, place.mid(0, 2)},
                                      {nacidviv.a3codprov, place.mid(2, 2)},
                                      {nacidviv.a3coddist, place.mid(4, 2)},
                                      {nacidviv.xxcoddep, registry.mid(0, 2)},
                                      {nacidviv.xxcodprov, registry.mid(2, 2)},
                                      {nacidviv.xxcoddist, registry.mid(4, 2)}});
    }

    output::WorkTable count(BirthsBy by, int year = 2023) const {
        return countMonthlyBirths(site, by, year).report.table;
    }

    tests::TestSite site;
};

TEST_F(BirthsPerMonth, ByFacilityHaveARowForUnknownCodesAndOneForNoFacility) {
    const std::string stars(22, '*');
    const std::string noFacility = "99|" + stars + "|99|" + stars + "|99|" + stars + "|9999999999|Sin Referencia||";
    // The codes 7777777777 and 8888888888 are in no catalog and share the row without labels,
    // which gives 1:2. The row for births without a facility comes last, and it is there even
    // though 2023 has none. The birth with state A is counted like the others.
    EXPECT_THAT(
        linesOf(count(BirthsBy::Facility)),
        ElementsAre("||||||||| 1:2",
                    "01|ALTAVEGA|01|ALTAVEGA|01|ALTAVEGA|0100000001|HOSPITAL REGIONAL DE ALTAVEGA|HOSPITAL| 1:1 12:1",
                    noFacility));
    // The one birth of 2024 has no facility code, so its count lands in that last row.
    EXPECT_THAT(linesOf(count(BirthsBy::Facility, 2024)), ElementsAre(noFacility + " 1:1"));
}

TEST_F(BirthsPerMonth, ByDistrictKeepCodesThatTheCatalogLacks) {
    // District 010101 has the births of 1 and 16 January and of 31 December, hence 1:2 and 12:1.
    EXPECT_THAT(linesOf(count(BirthsBy::BirthDistrict)),
                ElementsAre("01|ALTAVEGA|01|ALTAVEGA|01|ALTAVEGA| 1:2 12:1",
                            "02|BAHIA SERENA|01|PUERTO CALMO|01|PUERTO CALMO| 1:1"));
    // The birth without registration codes gets a row of blank labels. District 77 is not in the
    // catalog, so its code is shown beside an empty name, while department and province are named.
    EXPECT_THAT(linesOf(count(BirthsBy::RegistrationDistrict)),
                ElementsAre("|||||| 1:1", "01|ALTAVEGA|01|ALTAVEGA|77|| 1:1",
                            "02|BAHIA SERENA|01|PUERTO CALMO|01|PUERTO CALMO| 1:1 12:1"));
    // By district a year without births gives no rows, whereas by facility one row would remain.
    EXPECT_THAT(linesOf(count(BirthsBy::BirthDistrict, 2001)), ElementsAre());
}

TEST_F(BirthsPerMonth, AreCountedWhileOthersWorkAndLeftBehindInTempdist) {
    // Both handles stay in named variables to the end of the test, so the counts run while a birth
    // record is locked and a catalog is open.
    const auto clerkAtWork = site.open(nacidviv).lock(1);
    const table::Table facilities = site.open(site::kutaestab);
    count(BirthsBy::Facility);
    count(BirthsBy::BirthDistrict);

    // Opened after the count by district of birth and held during the next one, which still has to
    // return its rows.
    const table::Table tempdist = table::Table::open(site.crutadata() / "tempdist.dbf");
    EXPECT_EQ(count(BirthsBy::RegistrationDistrict).rows().size(), 3) << "though tempdist is held";
    EXPECT_EQ(tempdist.layout().columns().size(), 18);
    ASSERT_EQ(tempdist.tags().size(), 1);
    EXPECT_EQ(tempdist.tags()[0].name(), "CODIGO");
    // These 2 January births come from the count by district of birth. By registration no birth of
    // 2023 has the code 010101, so the held table was not filled anew.
    EXPECT_EQ(tempdist.find(tempdist.tags()[0], "010101").value().integer(tempdist.layout().column("E_01")), 2);
}

TEST_F(BirthsPerMonth, AreExportedUnderTheNameOfTheirBasisOrPreviewed) {
    tests::Clerk clerk;
    clerk.open<MonthlyBirthsScreen>(site);
    // Sets the year to 2023, the default of count, and goes back to the choice of basis.
    clerk.keys("\n{Up}{Down}{Shift+Tab}");
    const std::vector<std::pair<BirthsBy, const char*>> exports{
        {BirthsBy::Facility, "RP_X_Estable_Salud_Ano_2023.XLS"},
        {BirthsBy::BirthDistrict, "Rep_X_Dist_segun_LugNaci_2023.XLS"},
        {BirthsBy::RegistrationDistrict, "Rep_X_Dist_segun_LugInscrip_2023.XLS"}};
    // Each round ends by moving to the next option on the screen, so this list has to keep the
    // order of the options.
    for (const auto& [by, name] : exports) {
        clerk.keys("\n\n\n");
        EXPECT_EQ(clerk.messageTitle(), "Sistema de Nacimientos");
        EXPECT_EQ(clerk.dismiss(), "Se ha Exportado al archivo excel: " + text::fromPath(site.crutadata() / name));
        // The file must hold the same table as a direct count on this basis.
        EXPECT_THAT(tests::readSpreadsheet(site.crutadata() / name), ElementsAre(tests::sheetOf(count(by))));
        clerk.keys("{Shift+Tab}{Shift+Tab}{Down}");
    }
    clerk.click("Command2");
    EXPECT_EQ(clerk.screen(), "vistaprevia");
}

TEST_F(BirthsPerMonth, TakeAYearUpToTheCurrentOneAndNoFurther) {
    site.setToday({2031, 5, 1});
    add("10/12/2030", "", "010101", "010101");
    tests::Clerk clerk;
    clerk.open<MonthlyBirthsScreen>(site);
    const auto& year = clerk.find<forms::Spinner>("SpnAno");
    EXPECT_EQ(year.value(), 2031);
    clerk.keys("\n{Up}");
    // The year already stands at the current one, so the arrow up changes nothing.
    EXPECT_EQ(year.value(), 2031);
    clerk.keys("{Down}");
    EXPECT_EQ(year.value(), 2030);
    clerk.keys("{Shift+Tab}\n\n\n");
    EXPECT_EQ(clerk.dismiss(), "Se ha Exportado al archivo excel: " +
                                   text::fromPath(site.crutadata() / "RP_X_Estable_Salud_Ano_2030.XLS"));
    // The only birth of 2030 has no facility code, so it stands in the row for those, under month
    // 12.
    EXPECT_EQ(linesOf(count(BirthsBy::Facility, 2030)),
              std::vector<std::string>{"99|**********************|99|**********************|99|"
                                       "**********************|9999999999|Sin Referencia|| 12:1"});
}

} // namespace
} // namespace quorvane::reports
