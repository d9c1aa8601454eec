/*
 * Runs the tabulations of each screen through its form, as a clerk would, and checks which rows
 * reach the printed pages and which the spreadsheet. The fixture cuts the row lists down to a few
 * rows whose names are single recognisable words, and adds five deaths to count. For each screen
 * the test types a period, then chooses one option after another and calls printed() and
 * exported(), which return either the message shown or the row names found. The form stays open
 * between options, so both must leave it ready for the next click. The program pdftotext must be
 * installed.
 */
#include "forms/choices.h"
#include "forms/registry.h"
#include "reports/screens/registration.h"
#include "site/tables/places.h"
#include "site/tables/row_lists.h"
#include "support/clerk.h"
#include "support/spreadsheet_reader.h"
#include "tabulation_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace quorvane::reports {
namespace {

using enum Tabulation;

/// What a run gives a clerk: the message in place of any output, or the rows of its pages or of its spreadsheet, each
/// by the one word that names it.
struct Outcome {
    QString nothingFound;
    QStringList rows;

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        *out << (outcome.nothingFound.isEmpty() ? outcome.rows.join(' ') : outcome.nothingFound).toStdString();
    }
};

// Sorting and removing repeats makes outcomes comparable whatever the order of the rows, and a
// name that appears on several pages counts once.
Outcome rowsOf(QStringList words) {
    words.sort();
    words.removeDuplicates();
    return {.rows = words};
}

/// Every row of the small row lists below is named "FILA" and its key, every district "ZONA" and its code.
QStringList rowNamesIn(const QString& text) {
    QStringList names;
    // The whole match is taken, not the group, so "FILA510" comes back with its key. The name has
    // to survive as one word in the text that is read.
    for (const auto& match : QRegularExpression(R"(\b(FILA|ZONA)\w+)").globalMatch(text))
        names << match.captured();
    return names;
}

/// The tabulation screens with row lists of a few rows, and five deaths of 2024 whose unstated age or sex each have
/// rows of their own.
class TabulationRows : public testing::Test {
protected:
    TabulationRows() {
        registerScreens(registry, site);
        // The second value of each pair is stored only when a chapter column is passed, which only
        // the list of groups does; elsewhere it stays blank.
        const auto rows = [&](const table::Schema& list, const table::Column& key, const table::Column& name,
                              std::initializer_list<std::pair<const char*, const char*>> keys,
                              std::optional<table::Column> chapter = {}) {
            std::vector<tests::Cells> cells;
            for (const auto& [code, ofChapter] : keys) {
                cells.push_back({{key, code}, {name, QString("FILA") + code}});
                if (chapter)
                    cells.back().emplace_back(*chapter, ofChapter);
            }
            site.replaceRows(list, cells);
        };
        using namespace site;
        // 501 and 511 have no death below, yet the test expects them on the pages too, as this
        // list is printed whole.
        rows(gcaudef667, gcaudef667.sgrupo, gcaudef667.dessgrupo,
             {{"000", ""}, {"501", ""}, {"510", ""}, {"511", ""}, {"612", ""}});
        rows(capitulo, capitulo.capi_cod, capitulo.capi_des, {{"01", ""}, {"15", ""}, {"20", ""}});
        rows(grupo, grupo.grup_cod, grupo.grup_des,
             {{"001", "01"}, {"133", "15"}, {"174", "19"}, {"195", "20"}, {"196", "20"}, {"197", "20"}, {"198", "20"}},
             grupo.capi_cod);
        rows(categoria, categoria.cod, categoria.desc,
             {{"A09", ""}, {"O14", ""}, {"V01", ""}, {"X59", ""}, {"X60", ""}});
        rows(grupomat, grupomat.cod, grupomat.desc, {{"O14", ""}, {"O15", ""}});
        for (const char* district : {"71", "72", "73", "99"})
            site.add(kutadist, {{kutadist.dstcdpto, "01"},
                                {kutadist.dstcprov, "01"},
                                {kutadist.dstcdist, district},
                                {kutadist.dsttdscl, QString("ZONA") + district}});

        // Registration, residence and place of death get the same district, so a screen finds the
        // death in the same row whichever of them it goes by. The given cells come after the
        // defaults of addDeath: a man of 30 who died on 10/03/2024.
        const auto death = [&](const char* district, tests::Cells cells) {
            for (const auto& place : {std::array{defunciones.rg11dpto, defunciones.rg12prov, defunciones.rg13dist},
                                      std::array{defunciones.rh42dpto, defunciones.rh43prov, defunciones.rh44dist},
                                      std::array{defunciones.lf51dpto, defunciones.lf52prov, defunciones.lf53dist}})
                cells.insert(cells.end(), {{place[0], "01"}, {place[1], "01"}, {place[2], district}});
            addDeath(site, cells);
        };
        const tests::Cells unstatedAge{{defunciones.da32tiem, "9"}, {defunciones.da32edad, 0}};
        death("71", {{defunciones.cd63caubas, "X599"}});
        // The only death on 20/04/2024, and so the only one that the run of a single day can find
        // by its period.
        death("72", joined(unstatedAge, {{defunciones.cd63caubas, "X600"},
                                         {defunciones.da31sexo, "2"},
                                         {defunciones.lf56fecha, "20/04/2024"}}));
        // Districts 72, 73 and 99 have one death each, with an unstated age or sex "3". Some
        // spreadsheets leave such deaths out of their counts, and the row must still be there.
        death("73", {{defunciones.cd63caubas, "V010"}, {defunciones.da31sexo, "3"}, {defunciones.da32edad, 40}});
        death("71", {{defunciones.cd63caubas, "O141"},
                     {defunciones.da31sexo, "2"},
                     {defunciones.da32edad, 25},
                     {defunciones.mm81duran, "1"},
                     {defunciones.cd61cocer, "1"}});
        // Has a duration but no word on certification, so it brings district 99 into the
        // tabulation by certification.
        death("99",
              joined(unstatedAge,
                     {{defunciones.cd63caubas, "O141"}, {defunciones.da31sexo, "2"}, {defunciones.mm81duran, "2"}}));
    }

    static tests::Cells joined(tests::Cells cells, const tests::Cells& more) {
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }

    // The index is the position among the screen's own options, not the number of the Tabulation.
    // The tabulation must be one of those options.
    void choose(const Variant& variant, Tabulation tabulation) {
        const int index = static_cast<int>(std::ranges::find(variant.options, tabulation) - variant.options.begin());
        auto& options = clerk.find<forms::OptionGroup>("OptGeneral");
        if (options.option(index).isVisible())
            clerk.click("OptGeneral", options.option(index).geometry().topLeft() + QPoint(8, 8));
        else
            options.choose(index); // not shown on this screen, yet run whenever the group holds it
    }

    /// "Generar Reporte", then the preview's whole print to a PDF file, as pdftotext reads it.
    Outcome printed() {
        clerk.click("Command2");
        // Without a preview there is a message instead, which has to be dismissed before the form
        // can be used again and is itself the outcome.
        if (clerk.screen() != "vistaprevia")
            return {.nothingFound = clerk.dismiss()};
        clerk.keys("{Alt+I}{End}\nfilas{Alt+I}");
        const QString saved = clerk.dismiss();
        const QString file = text::fromPath(site.crutadata() / "filas.pdf");
        EXPECT_EQ(saved, "Se ha guardado el archivo " + file);
        // Leaves the preview, so that the next click reaches the form's own buttons.
        clerk.keys("{Esc}");
        QProcess reader;
        // The dash sends the text to standard output, where it is read below.
        reader.start("pdftotext", {file, "-"});
        EXPECT_TRUE(reader.waitForFinished(-1));
        // Each run saves under the same name, so the file must go before the next one. remove()
        // returns false if there was no file, which makes this a check that one was written.
        EXPECT_TRUE(std::filesystem::remove(text::toPath(file)));
        return rowsOf(rowNamesIn(reader.readAllStandardOutput()));
    }

    /// The export button, and the spreadsheet that its message announces, as xlrd reads it.
    Outcome exported() {
        clerk.click("Command1");
        const QString said = clerk.dismiss();
        if (!said.startsWith("Se ha Exportado al archivo excel: "))
            return {.nothingFound = said};
        // The first colon is the one that ends the announcement, so a colon within the path does
        // no harm; 2 skips it and the space.
        const auto file = text::toPath(said.mid(said.indexOf(':') + 2));
        const std::vector<tests::Sheet> sheets = tests::readSpreadsheet(file);
        QStringList names;
        // Every cell of the first sheet is searched, so the test does not depend on the column
        // that holds the names.
        for (const output::Row& row : sheets.at(0)) {
            for (const output::Value& cell : row)
                names << rowNamesIn(output::shown(cell));
        }
        std::filesystem::remove(file);
        return rowsOf(names);
    }

    // Members are destroyed in reverse order, so the site outlives the registry whose screens were
    // registered with it, and the clerk goes first.
    tests::TestSite site;
    forms::Registry registry;
    tests::Clerk clerk;
};

TEST_F(TabulationRows, ThePagesAndTheSpreadsheetOfOneRunHoldTheSameRows) {
    const QString noDistrict = "No se encontraron registros que cumplen con este criterio";
    const auto rows = [](const QString& words) { return rowsOf(words.split(' ', Qt::SkipEmptyParts)); };
    const Outcome list667 = rows("FILA000 FILA501 FILA510 FILA511 FILA612"), chapters = rows("FILA01 FILA15 FILA20");
    const Outcome chapterXX = rows("FILA195 FILA196 FILA197 FILA198"), maternal = rows("FILAO14 FILAO15");
    const Outcome groups = rows("FILA001 FILA133 FILA174 FILA195 FILA196 FILA197 FILA198");
    const Outcome categories = rows("FILAA09 FILAO14 FILAV01 FILAX59 FILAX60");
    const Outcome everyDistrict = rows("ZONA71 ZONA72 ZONA73 ZONA99");

    // The whole year, and the one day of the one death whose age is not stated.
    for (const bool oneDay : {false, true}) {
        for (const Variant& variant : variants()) {
            // A district that is not specified is left out where an office's screen has no rows for it.
            const Outcome districts = oneDay               ? rows("ZONA72")
                                      : variant.byOffice() ? everyDistrict
                                                           : rows("ZONA71 ZONA72 ZONA73");
            // Only the screens per district narrow Months to the one day. The others count the
            // whole year, in which all four districts have a death.
            const Outcome months = oneDay && variant.perDistrict() ? rows("ZONA72") : everyDistrict;
            // The death of 20/04/2024 has no mm81duran, so that day brings the message in both
            // outputs.
            const Outcome certified = oneDay ? Outcome{noDistrict} : rows("ZONA71 ZONA99");
            // Each pair holds the pages, then the spreadsheet. They differ for external causes,
            // groups and categories, where the pages show only rows with a death and the
            // spreadsheet the full list: no death falls in group 198, so FILA198 is in the
            // spreadsheet alone.
            const std::map<Tabulation, std::pair<Outcome, Outcome>> expected{
                {List667, {list667, list667}},
                {Chapters, {chapters, chapters}},
                {ExternalCauses, {oneDay ? rows("FILA197") : rows("FILA195 FILA196 FILA197"), chapterXX}},
                {Injuries, {rows("FILA174"), rows("FILA174")}},
                {SitesOfOccurrence, {chapters, chapters}},
                {MaternalByCertification, {certified, certified}},
                {Months, {months, months}},
                {Districts, {districts, districts}},
                {MaternalByDiagnosis, {maternal, maternal}},
                {Groups, {oneDay ? rows("FILA197") : rows("FILA133 FILA195 FILA196 FILA197"), groups}},
                {Categories, {oneDay ? rows("FILAX60") : rows("FILAO14 FILAV01 FILAX59 FILAX60"), categories}},
            };
            clerk.start([&] { registry.open(clerk.desk, variant.name); });
            EXPECT_EQ(clerk.cursor(), "txtFecIni");
            // Sixteen digits fill both dates in one go, 01/01/2024 and 31/12/2024 for the year,
            // which works only if the cursor starts in the first date, as checked above.
            clerk.keys(oneDay ? "2004202420042024" : "0101202431122024");
            for (const Tabulation tabulation : variant.options) {
                SCOPED_TRACE(QString("%1, option %2%3")
                                 .arg(variant.name)
                                 .arg(static_cast<int>(tabulation))
                                 .arg(oneDay ? ", one day" : "")
                                 .toStdString());
                choose(variant, tabulation);
                const auto& [pages, spreadsheet] = expected.at(tabulation);
                EXPECT_EQ(printed(), pages);
                EXPECT_EQ(exported(), spreadsheet);
            }
            clerk.click("Command3");
        }
    }
}

} // namespace
} // namespace quorvane::reports
