/*
 * Drives the tabulation and death-list screens by keys and clicks, and checks what they show,
 * announce and write to disk. The fixture registers the screens on a test site; a test puts its
 * deaths there, opens a screen through the registry and works it through the clerk. Expected
 * results are either counts worked out by hand from the added deaths or tables got by calling
 * tabulate() and listDeaths() directly. An export leaves its path in the fixture, so a check of
 * the file name has to follow the export it is about.
 */
#include "forms/choices.h"
#include "forms/registry.h"
#include "reports/screens/registration.h"
#include "reports/tabulations/death_lists.h"
#include "support/clerk.h"
#include "support/printers.h"
#include "support/spreadsheet_reader.h"
#include "tabulation_fixture.h"

namespace quorvane::reports {
namespace {

using testing::HasSubstr;
using testing::Not;

class TabulationScreens : public testing::Test {
protected:
    // The body runs once every member is built, so the registry and the site are both ready here.
    TabulationScreens() { registerScreens(registry, site); }

    void open(const QString& name) {
        clerk.start([&] { registry.open(clerk.desk, name); });
    }

    // Options are numbered from 1 here, but from 0 in the group: choose(7) clicks option(6), 8
    // pixels in from its top left corner.
    void choose(int option) {
        clerk.click("OptGeneral", options().option(option - 1).geometry().topLeft() + QPoint(8, 8));
    }

    /// Presses the export button and reads the file that its message announces.
    tests::Sheet exported() {
        clerk.click("Command1");
        // What is left of the message once its fixed wording is removed is taken as the path, so a
        // change of that wording breaks every test that exports.
        file = text::toPath(clerk.dismiss().remove("Se ha Exportado al archivo excel: "));
        return tests::readSpreadsheet(file).at(0);
    }

    /// The deaths in the spreadsheet of an age-sex tabulation: those of addDeath() are all men of 30.
    qint64 deathsExported() {
        const tests::Sheet sheet = exported();
        // The column is found by its heading in the first row; were the heading missing, the index
        // would be one past the row's last cell.
        const auto column = std::ranges::find(sheet[0], output::Value("E_20A_49AH")) - sheet[0].begin();
        qint64 deaths = 0;
        // The heading row is summed too, so the counts rely on numberIn() giving 0 for a heading's
        // text.
        for (const output::Row& row : sheet)
            deaths += output::numberIn(row.at(column));
        return deaths;
    }

    // Looked up afresh at each call, so that it is the group of the screen now open.
    forms::OptionGroup& options() { return clerk.find<forms::OptionGroup>("OptGeneral"); }

    // Declared first, so the site is built before the registry and the clerk and outlives both.
    tests::TestSite site;
    forms::Registry registry;
    tests::Clerk clerk;
    std::filesystem::path file;
};

TEST_F(TabulationScreens, EachOpensWithItsOwnPeriodAndOptions) {
    // Neither list has a 4, and the loop below also looks at the numbers in between, so an option
    // 4 that showed would fail the test.
    const QList<int> all{1, 2, 3, 5, 6, 7, 8, 9, 10, 11}, causes{1, 2, 3, 5, 9, 10, 11};
    // The last value is the chosen option counted from 0, with -1 for none: _v3 opens with nothing
    // chosen.
    const std::tuple<QString, QString, QList<int>, int> cases[] = {
        {"frmrepvarios", "01/01/2023 31/12/2023", all, 0},      {"_frmrepvarios2", "16/06/2023 15/06/2024", all, 0},
        {"_frmrepvarios3", "16/06/2023 15/06/2024", causes, 0}, {"_frmrepvarios4", "16/06/2023 15/06/2024", causes, 0},
        {"_v3", "16/06/2023 15/06/2024", {1, 2}, -1},
    };
    for (const auto& [name, period, offered, chosen] : cases) {
        open(name);
        ASSERT_EQ(clerk.screen(), name);
        EXPECT_EQ(clerk.clipped(), QStringList());
        EXPECT_EQ(clerk.text("txtFecIni") + ' ' + clerk.text("txtfecfin"), period);
        EXPECT_EQ(clerk.shows("Combo1"), name == "frmrepvarios");
        EXPECT_EQ(options().chosen(), chosen);
        QList<int> shown;
        // Goes no further than the last option offered: for _v3 only options 1 and 2 are looked
        // at.
        for (int option = 1; option <= offered.back(); ++option) {
            if (options().option(option - 1).isVisible())
                shown << option;
        }
        EXPECT_EQ(shown, offered);
        clerk.click("Command3");
    }
}

TEST_F(TabulationScreens, EveryExportHoldsItsWorkTableCellForCell) {
    addDeath(site, {{defunciones.mm81duran, "1"}, {defunciones.cd63caubas, "O141"}, {defunciones.rg13dist, "03"}});
    open("_frmrepvarios2");
    const Variant& variant = variantNamed("_frmrepvarios2");
    // Runs over the variant's own options, so one added there is tested with no change here.
    for (const Tabulation tabulation : variant.options) {
        options().choose(static_cast<int>(tabulation) - 1);
        const tests::Sheet sheet = exported();
        // The same request made without the screen: this shows that the screen asks for the right
        // tabulation and period and that the file keeps each cell, not that the figures themselves
        // are right.
        const Tabulated expected =
            tabulate(site, {variant, tabulation, Delivery::Spreadsheet, {}, Period::yearUpTo(site.today()), 2024});
        EXPECT_EQ(file, site.crutadata() / text::toPath(expected.fileName + ".XLS"));
        // Compared inside EXPECT_TRUE, so that a failure prints the file's path and not two whole
        // sheets.
        EXPECT_TRUE(sheet == tests::sheetOf(expected.table)) << file;
    }
}

TEST_F(TabulationScreens, ANewParentOrLevelTakesTheChoiceFromTheListsBelowIt) {
    // Department, province and district, two digits each. District 010101 has 1 death, province
    // 0101 has 2, department 02 has 2, and there are 5 in all.
    for (const char* place : {"010101", "010103", "010201", "020101", "020201"})
        addDeath(site, {{defunciones.rg11dpto, QString(place).left(2)},
                        {defunciones.rg12prov, QString(place).mid(2, 2)},
                        {defunciones.rg13dist, QString(place).right(2)}});
    open("_frmrepvarios2");
    clerk.keys("\n\n{Left}\n{Down}\n{Down}\n{Down}");
    EXPECT_EQ(deathsExported(), 1);

    // One level up, from district to province: the district choice goes, and 010103 is counted
    // along with 010101.
    clerk.keys("{Shift+Tab}{Shift+Tab}{Shift+Tab}{Shift+Tab}{Shift+Tab}{Left}");
    EXPECT_FALSE(clerk.shows("Combo3"));
    EXPECT_EQ(deathsExported(), 2);

    // Another department is picked while a province is chosen; had province 01 been kept, only
    // 020101 would count, giving 1.
    clerk.keys("{Shift+Tab}{Shift+Tab}{Shift+Tab}{Down}");
    EXPECT_EQ(clerk.text("Combo2"), "");
    EXPECT_EQ(deathsExported(), 2) << "the whole of department 02, not its province 01";

    clerk.keys("{Shift+Tab}{Shift+Tab}{Shift+Tab}{Shift+Tab}{Left}");
    EXPECT_EQ(deathsExported(), 5) << "the department level starts afresh";
}

TEST_F(TabulationScreens, AHiddenNetworkNoLongerFiltersButTheDisaStays) {
    // Two networks of one disa, then a death in another disa: 1 is expected with both filters, 2
    // with the disa alone, and 3 would mean that the disa was lost too.
    addDeath(site, {{defunciones.codred, "01"}});
    addDeath(site, {{defunciones.codred, "02"}});
    addDeath(site, {{defunciones.coddisa, "02"}});
    open("frmrepvarios");
    // Both dates are typed in one run of digits, replacing the 2023 that this screen opens with;
    // the file name checked at the end shows that they were taken.
    clerk.keys("0101202431122024{Right}\n{Down}\n{Down}");
    EXPECT_EQ(clerk.text("txtcdisa") + clerk.text("txtcred"), "0101");
    EXPECT_EQ(deathsExported(), 1);

    clerk.keys("{Shift+Tab}{Shift+Tab}{Shift+Tab}{Shift+Tab}{Left}");
    EXPECT_EQ(clerk.text("txtcdisa") + clerk.text("txtcred"), "01");
    EXPECT_EQ(deathsExported(), 2);
    EXPECT_EQ(file.filename(), "Re_DefMatEdadDiag_1_1_2024_Al_31_12_2024.XLS");
}

TEST_F(TabulationScreens, TheMonthsTakeAYearUpToTheCurrentOneInPlaceOfTheDates) {
    // In 2023, but before 16/06/2023, where the screen's own dates begin: only a search by the
    // year 2023 can find it.
    addDeath(site, {{defunciones.lf56fecha, "10/03/2023"}});
    open("_frmrepvarios2");
    choose(7);
    EXPECT_FALSE(clerk.shows("rangofechas"));
    EXPECT_EQ(clerk.find<forms::Spinner>("SpnAno").maximum(), 2024);
    clerk.click("Command2");
    EXPECT_EQ(clerk.messageTitle(), "Defunciones-->Reportes");
    EXPECT_EQ(clerk.dismiss(), "No se encontraron registros que cumplen con este criterio");

    // The click puts the cursor in the year, so that Down takes it from 2024 to 2023.
    clerk.click("SpnAno");
    clerk.keys("{Down}");
    clerk.click("Command2");
    EXPECT_EQ(clerk.screen(), "vistaprevia");
    clerk.keys("{Esc}");
    choose(8);
    EXPECT_TRUE(clerk.shows("rangofechas"));
    EXPECT_FALSE(clerk.shows("CntAno"));
}

TEST_F(TabulationScreens, APerDistrictScreenDoesNothingUntilAnOptionIsChosen) {
    addDeath(site);
    open("_v1");
    clerk.click("Command2");
    EXPECT_EQ(clerk.screen(), "_v1");
    // The work table is not there either, so the screen stopped before any tabulating.
    EXPECT_FALSE(std::filesystem::exists(site.crutadata() / "tempdist.dbf"));
    choose(2);
    EXPECT_TRUE(clerk.shows("rangofechas"));
    // The heading row and one row for the only death.
    EXPECT_EQ(exported().size(), 2U);
}

TEST_F(TabulationScreens, AnImpossibleDateIsNotTakenForAnEmptyOne) {
    open("_frmrepvarios2");
    // Eight digits fill the date, but February has no 31st; the screen must stay, with the cursor
    // back in that field and a validation message.
    clerk.keys("31022024");
    clerk.rest();
    clerk.click("Command2");
    EXPECT_EQ(clerk.screen(), "_frmrepvarios2");
    EXPECT_EQ(clerk.cursor(), "txtFecIni");
    EXPECT_NE(clerk.validation(), "");
}

TEST_F(TabulationScreens, AMissingTableOrAFailedWriteIsToldWithNoWordOfSuccess) {
    std::filesystem::remove(site.crutadata() / "GCAUDEF667.dbf");
    // A folder under the export's own name, with another inside so that it is not empty: no file
    // can be written there or renamed over it.
    std::filesystem::create_directories(site.crutadata() / "Re_PorCapitEdadSexo_16_6_2023_Al_15_6_2024.XLS" / "held");
    open("_frmrepvarios2");
    // Option 1 meets the missing table and option 2 the blocked file, on the same open screen,
    // which must therefore still work after the first failure.
    for (const auto& [option, named] : {std::pair{1, "GCAUDEF667"}, {2, "Re_PorCapitEdadSexo"}}) {
        choose(option);
        clerk.click("Command1");
        EXPECT_THAT(clerk.dismiss().toStdString(), AllOf(HasSubstr(named), Not(HasSubstr("Exportado"))));
        EXPECT_EQ(clerk.screen(), "_frmrepvarios2");
    }
}

TEST_F(TabulationScreens, TheListsArePreviewedAndExportedUnderTheirOwnNames) {
    addDeath(site, {{defunciones.cd63ciea, "A90"}});
    addDeath(site, {{defunciones.cd63ciea, "O15"}});
    const Period period = Period::yearUpTo(site.today());
    const DeathLists notifiable = listDeaths(site, Selection::Notifiable, period);
    // Each case has the screen, the keys that pick its list, the preview's layout, the file name
    // and the expected table. The maternal list has a layout of its own, enfsvdet2, but its rows
    // come from the enfsvdet table of its selection.
    const std::tuple<QString, QString, QString, std::string, output::WorkTable> cases[] = {
        {"frmpedirfechas", "", "enfsujvig", "RP_0001.XLS", notifiable.enfsujvig},
        {"frmpedirfechas", "{Down}", "enfsvdet", "RP_0002.XLS", notifiable.enfsvdet},
        {"frmpedirfechas2", "", "enfsvdet2", "RP_0003.XLS", listDeaths(site, Selection::Maternal, period).enfsvdet},
    };
    for (const auto& [screen, keys, layout, fileName, table] : cases) {
        open(screen);
        clerk.keys("\n\n" + keys + "\n{Tab}\n");
        EXPECT_EQ(clerk.find("vistaprevia").windowTitle(), "Vista previa - " + layout);
        // The preview is closed first, since the export button is on the screen beneath it.
        clerk.keys("{Esc}");
        EXPECT_EQ(exported(), tests::sheetOf(table));
        EXPECT_EQ(file, site.crutadata() / fileName);
        clerk.click("Command3");
    }
}

} // namespace
} // namespace quorvane::reports
