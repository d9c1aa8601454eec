/*
 * Works the generator screen as a clerk would, with keys and clicks, and reads the result from the
 * grid rep01. Alt+C runs the query; its result then feeds the preview, the printout and the
 * spreadsheet. Keys go to wherever the cursor stands, so the sequences in a test build on each
 * other and cannot be reordered. The three deaths of the fixture differ in province and cause, so
 * that the total tells which filter was in force.
 */
#include "reports/screens/generator_screen.h"
#include "support/clerk.h"
#include "support/spreadsheet_reader.h"
#include "support/test_site.h"

#include <QAbstractButton>

#include <gmock/gmock.h>

namespace quorvane::reports {
namespace {

using site::defunciones;
using testing::ElementsAre;

class GeneratorWindow : public testing::Test {
protected:
    GeneratorWindow() {
        // One death in province 01 with cause A000 and two in province 02 with I219, all in
        // department 01. A total of 1, 2 or 3 thus shows what was selected.
        for (const char* province : {"01", "02", "02"}) {
            site.addRecord(site::deaths, {{defunciones.lf56fecha, "01/03/2024"},
                                          {defunciones.da31sexo, "1"},
                                          {defunciones.da32edad, 30},
                                          {defunciones.da32tiem, "1"},
                                          {defunciones.lf51dpto, "01"},
                                          {defunciones.lf52prov, province},
                                          {defunciones.cd63caubas, province == QString("01") ? "A000" : "I219"}});
        }
    }

    void open(const Generator& generator) {
        clerk.open<GeneratorScreen>(site, generator);
        // Each opening also checks that no text on the screen is cut off.
        EXPECT_EQ(clerk.clipped(), QStringList());
    }

    /// Clicks the option with that caption.
    void pick(const QString& group, const QString& caption) {
        for (const auto* option : clerk.find(group).findChildren<QAbstractButton*>()) {
            // geometry() is relative to the option's parent, so the point is right only for
            // options that lie directly in the group. The click lands 8 pixels from the left edge,
            // at half height.
            if (option->text() == caption)
                return clerk.click(group, option->geometry().topLeft() + QPoint(8, option->height() / 2));
        }
        FAIL() << "no option " << caption.toStdString();
    }

    void setDates(const QString& first, const QString& last) {
        clerk.find<forms::Box>("txtFecIni").setText(first);
        clerk.find<forms::Box>("txtfecfin").setText(last);
    }

    QString cell(int row, int column) const { return clerk.find<forms::Grid>("rep01").cell(row, column); }
    // Runs the query and reads the total below the titles. A refused run leaves the old grid in
    // place, so an unchanged number alone does not prove that a run took place.
    QString consultedTotal() {
        clerk.keys("{Alt+C}");
        return cell(1, 1);
    }

    // Computes the crosstab afresh for the choices with which the screen opens, so exports are
    // compared with the calculation and not with the grid.
    tests::Sheet expectedSheet() const {
        return tests::sheetOf(
            crosstabOf(site, deathsGenerator(),
                       {.valuefilas = 7, .valuecolumnas = 1, .period = Period::yearUpTo(site.today())})
                .rep01);
    }

    tests::TestSite site;
    tests::Clerk clerk;
};

TEST_F(GeneratorWindow, RefusesARunAndKeepsTheLastResult) {
    open(deathsGenerator());
    EXPECT_FALSE(clerk.shows("cmdvista"));
    EXPECT_EQ(consultedTotal(), "3");
    EXPECT_TRUE(clerk.shows("rep01"));

    const QString order = "La fecha inicial debe ser menor que la decha final";
    const QString empty = "Las fechas deben ser ingresadas en formatos validos";
    // A missing last date counts as lying before the first one and gets the message about the
    // order. The other message appears when the first date is missing.
    const std::vector<std::array<QString, 3>> cases{
        {"02/01/2024", "01/01/2024", order}, {"02/01/2024", "", order}, {"", "01/01/2024", empty}, {"", "", empty}};
    for (const auto& [first, last, message] : cases) {
        setDates(first, last);
        clerk.keys("{Alt+C}");
        EXPECT_EQ(clerk.dismiss(), message);
        EXPECT_EQ(clerk.cursor(), "txtFecIni");
    }

    // The columns hold the age groups already, so this choice repeats them. The caption ends in a
    // blank, and pick compares it whole.
    pick("Filas", "Grupo de edad ");
    clerk.keys("{Alt+C}");
    EXPECT_EQ(clerk.dismiss(), "La condicion de la consulta debe ser diferente en filas y columnas");

    // The same day at both ends is accepted, although the message speaks of an earlier first date.
    setDates("01/03/2024", "01/03/2024");
    pick("Filas", "Condicion de autopsia al fallecido");
    // Makes the run fail after the choices have been accepted, since the chosen rows need this
    // table.
    std::filesystem::remove(site.crutadata() / "t65.dbf");
    clerk.keys("{Alt+C}");
    EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr("t65.dbf"));
    // The grid still has the rows by sex from the first run, and its outputs remain on offer.
    EXPECT_EQ(cell(2, 0), "HOMBRE");
    EXPECT_TRUE(clerk.shows("cmdvista"));

    // These rows do not need the missing table, so the screen works on after the failure.
    pick("Filas", "Ranking por departamentos");
    EXPECT_EQ(consultedTotal(), "3");
    EXPECT_EQ(cell(2, 0), "ALTAVEGA");
}

TEST_F(GeneratorWindow, FiltersByTheActivePlaceSelectorOnly) {
    open(deathsGenerator());
    EXPECT_FALSE(clerk.enabled("LNM") || clerk.enabled("LNNV"));
    pick("ambitoubigeo", "Lugar de fallecimiento");
    clerk.keys("\n{Up}{Up}\n{Down}");
    // The three deaths share department 01, so the count is still 3 at this level.
    EXPECT_EQ(consultedTotal(), "3");

    clerk.clickTab(0);
    clerk.keys("\n\n\n{Down}{Down}");
    // The province narrows the count to the two deaths of province 02.
    EXPECT_EQ(consultedTotal(), "2");

    clerk.clickTab(1);
    clerk.keys("{Up}{Up}{Up}\n{Down}{Down}");
    EXPECT_EQ(consultedTotal(), "0");

    clerk.clickTab(1);
    // Lifts the restriction of the second tab, which had brought the count down to 0 and would go
    // on applying.
    pick("LRNV/Optiongroup1", "Todo");
    clerk.clickTab(0);
    // Another place selector is now active, so the province chosen under the first one no longer
    // filters and all 3 deaths return.
    pick("ambitoubigeo", "Residencia habitual del fallecido");
    EXPECT_FALSE(clerk.enabled("LNNV"));
    EXPECT_EQ(consultedTotal(), "3");
}

TEST_F(GeneratorWindow, OffersBirthsAYearUpToTheCurrentOneAndTheSameVariableTwice) {
    site.setToday({2031, 5, 1});
    site.addRecord(site::births, {{site::nacidviv.a2fechanac, "10/12/2030"}});
    open(birthsGenerator());
    EXPECT_FALSE(clerk.shows("yannonac"));
    clerk.keys("{Down}{Down}{Down}{Down}{Down}\n{Up}");
    // The arrow up leaves the year at 2031, the current one, which is the upper limit.
    EXPECT_EQ(clerk.find<forms::Spinner>("yannonac").value(), 2031);

    // The two rankings are no columns, so the arrow passes over them.
    clerk.keys("{Down}\n{Down}\n2030\n");
    EXPECT_EQ(consultedTotal(), "1");
    // Titles and totals take the first two rows and columns, so month 12 stands at 12 + 1 = 13
    // both ways. Months in rows and columns at once are accepted here, while deaths refuse a
    // repeated variable.
    EXPECT_EQ(cell(13, 0) + "=" + cell(13, 13), "Diciembre=1");
}

TEST_F(GeneratorWindow, RestrictsByCauseAndHidesItsOutputsUntilARunCompletes) {
    open(causesGenerator());
    pick("Filas", "Capitulos");
    clerk.clickTab(2);
    clerk.keys("{Up}{Up}\n{Down}\n{Down}");
    EXPECT_EQ(consultedTotal(), "1");
    // With a cause restriction the first row after the titles is already a group and not the
    // total.
    EXPECT_EQ(cell(1, 0), "Enfermedades infecciosas intestinales");

    setDates("", "");
    clerk.keys("{Alt+C}\n");
    // The refused run hides the outputs here but leaves the grid, whereas the deaths screen above
    // kept both.
    EXPECT_FALSE(clerk.shows("cmdvista"));
    EXPECT_EQ(cell(1, 1), "1");
}

TEST_F(GeneratorWindow, PreviewsPrintsAndCopiesTheLastRunWhateverIsChosenSince) {
    open(deathsGenerator());
    clerk.keys("{Alt+C}");
    // Changes the choice without a new run. The files below must still show the run before it.
    pick("columnas", "Sitio de ocurrencia");
    clerk.click("cmdimprimir");
    clerk.keys("{End}{Alt+I}\n");
    EXPECT_TRUE(exists(site.crutadata() / "de_1_1.pdf"));

    clerk.click("cmdvista");
    EXPECT_EQ(clerk.screen(), "vistaprevia");
    // The spreadsheet is not there while the preview is open; it is written by the time the
    // preview has closed, and without a message.
    EXPECT_FALSE(exists(site.crutadata() / "de_1_1.XLS"));
    clerk.keys("{Esc}");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_THAT(tests::readSpreadsheet(site.crutadata() / "de_1_1.XLS"), ElementsAre(expectedSheet()));
}

TEST_F(GeneratorWindow, ExportsUnderANameThatCannotBeATable) {
    const QString exported = "El Resultado de la consulta se ha Exportado al archivo excel: ";
    open(deathsGenerator());
    clerk.keys("{Alt+C}");
    clerk.click("cmdexcel");
    EXPECT_EQ(clerk.clipped(), QStringList());
    clerk.keys("\n\n");
    EXPECT_EQ(clerk.dismiss(), exported + "de_1_1.XLS");
    EXPECT_FALSE(clerk.shows("cntexportar"));

    // A typed name gets .XLS added even when it has an extension, so the register defunciones.dbf
    // is not overwritten. The total of 3 further down confirms it.
    clerk.keys("\ndefunciones.dbf\n\n");
    EXPECT_TRUE(exists(site.crutadata() / "defunciones.dbf.XLS")) << "written before it is announced";
    EXPECT_EQ(clerk.dismiss(), exported + "defunciones.dbf.XLS");
    EXPECT_EQ(consultedTotal(), "3");
    // The new run has emptied the file name.
    EXPECT_EQ(clerk.text("txtarchivo"), "");

    clerk.click("cmdexcel");
    clerk.keys("no existe/informe\n\n");
    EXPECT_THAT(clerk.dismiss().toStdString(), testing::StartsWith("No se pudo leer o escribir"));
    // Each folder chosen replaces the folder part and keeps the file name: "no existe/informe"
    // ends up as informe.XLS in the second folder.
    for (const char* folder : {"uno", "dos"}) {
        clerk.click("cmddirectorio");
        clerk.keys(text::fromPath(site.folder(folder)) + "\n");
    }
    clerk.click("cmdexportar");
    EXPECT_EQ(clerk.dismiss(), exported + text::fromPath(site.folder("dos") / "informe.XLS"));
    EXPECT_THAT(tests::readSpreadsheet(site.folder("dos") / "informe.XLS"), ElementsAre(expectedSheet()));
}

} // namespace
} // namespace quorvane::reports
