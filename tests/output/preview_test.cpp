/*
 * Checks how a typed file name is completed, and then the print preview as a user meets it, by
 * keys and clicks. The fixture opens the preview on a report of 120 rows, which fills three pages.
 * The tests go from there to the print screen, and the last one has pdftotext read the printed
 * file back.
 */
#include "output/file_name.h"
#include "output/screens/preview.h"
#include "support/clerk.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quorvane::output {
namespace {

TEST(TypedFileName, AlwaysEndsInItsExtension) {
    // A blank name takes the suggested one, and so does a path that ends in a slash. An .xls in
    // small letters is replaced, but .dbf or the .2 of "Año 1.2" counts as part of the name.
    const std::vector<std::pair<QString, std::string>> cases{
        {"  ", "RE_1_3.XLS"},           {" informe ", "informe.XLS"},     {"defunciones.dbf", "defunciones.dbf.XLS"},
        {"informe.xls", "informe.XLS"}, {"/disco/", "/disco/RE_1_3.XLS"}, {"/disco/Año 1.2", "/disco/Año 1.2.XLS"},
    };
    for (const auto& [typed, meant] : cases)
        EXPECT_EQ(fileMeantBy(typed, "RE_1_3", ".XLS").string(), meant);
}

class Preview : public testing::Test {
protected:
    Preview() {
        for (qint64 row = 1; row <= 120; ++row)
            report.table.append({QString("Lugar %1").arg(row), row});
        clerk.start([this] { preview(clerk.desk, report, folder.path().toStdString()); });
    }

    QTemporaryDir folder;
    // Declared before clerk, so the report and the folder are destroyed after it.
    Report report{.layout = {.name = "lugares", .labels = {{"Lugar", {"lugar"}}}, .columns = {{"Casos", {"n"}}}},
                  .table = WorkTable({{"lugar", Type::Text, 20}, {"n", Type::Number}})};
    tests::Clerk clerk;
};

TEST_F(Preview, TurnsPagesAndZoomsByKeyboard) {
    // The turns build on one another: PgUp on page 1 and PgDown on page 3 stay where they are.
    const std::vector<std::pair<QString, QString>> turns{
        {"{PgUp}", "1"}, {"{PgDown}", "2"}, {"{End}{PgDown}", "3"}, {"{Home}", "1"}};
    for (const auto& [keys, page] : turns) {
        clerk.keys(keys);
        EXPECT_EQ(clerk.text("lblpagina"), "Página " + page + " de 3");
    }
    clerk.keys("++");
    EXPECT_EQ(clerk.text("cmbzoom"), "200 %");
    clerk.keys("------");
    EXPECT_EQ(clerk.text("cmbzoom"), "75 %");
    clerk.keys("{Esc}");
    EXPECT_EQ(clerk.screen(), "");
}

TEST_F(Preview, StandsWholeWithItsPrintScreenInTheSmallestMainWindow) {
    EXPECT_EQ(clerk.clipped(), QStringList());
    clerk.keys("{Alt+I}");
    // Without this the second check could pass by measuring the preview again.
    ASSERT_NE(clerk.screen(), "vistaprevia");
    EXPECT_EQ(clerk.clipped(), QStringList()) << clerk.screen().toStdString();
}

TEST_F(Preview, ReportsAFailedPrintAndPrintsTheChosenPagesAtTheNextTry) {
    clerk.keys("{Alt+I}{End}\nno existe/a\n2\n2\n\n");
    EXPECT_EQ(clerk.dismiss(), "No se pudo escribir el archivo " + folder.filePath("no existe/a.pdf"));

    clerk.click("txtarchivo");
    // The page range is not typed again: 2 to 2 must survive the failed try.
    clerk.keys("{Up}\nsegunda{Alt+I}");
    EXPECT_EQ(clerk.dismiss(), "Se ha guardado el archivo " + folder.filePath("segunda.pdf"));
    EXPECT_EQ(clerk.screen(), "vistaprevia");

    QProcess reader;
    reader.start("pdftotext", {folder.filePath("segunda.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(-1));
    const QString text = reader.readAllStandardOutput();
    // pdftotext ends each page with a form feed, so one means a single page, still numbered within
    // the whole report.
    EXPECT_EQ(text.count('\f'), 1);
    EXPECT_TRUE(text.contains("Página 2 de 3"));
}

} // namespace
} // namespace quorvane::output
