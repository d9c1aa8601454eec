#include "output/printing.h"
#include "output/typesetter.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quorvane::output {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Causes by age and sex, in which every count is a number found nowhere else.
Report causesReport(int rows, int ageGroups) {
    Report report{.layout = {.name = "causas",
                             .title = "Defunciones por causa",
                             .labels = {{"Código", {"cod"}}, {"Causa", {"causa"}}},
                             .sectionBy = {"capitulo"}},
                  .heading = {"DISA VALLE ALTO", {"Nacional", "", "01/01/2024 al 31/12/2024"}, QDate(2025, 2, 3)}};
    std::vector<Column> columns{{"capitulo", Type::Text, 20}, {"cod", Type::Text, 4}, {"causa", Type::Text, 200}};
    for (int group = 0; group < ageGroups; ++group) {
        for (const QString sex : {"T", "H", "M"}) {
            columns.push_back({sex + QString::number(group), Type::Number, 6});
            report.layout.columns.push_back({sex, {columns.back().name}, QString("Edad %1").arg(group)});
        }
    }
    report.table = WorkTable(columns);
    for (qint64 row = 0; row < rows; ++row) {
        Row cells{QString("Capítulo %1").arg(row / 7), QString("C%1").arg(row),
                  QString("Enfermedad de nombre largo ").repeated(1 + row % 4)};
        for (int column = 0; column < 3 * ageGroups; ++column)
            cells.push_back(1000 + row * 100 + column);
        report.table.append(cells);
    }
    return report;
}

std::vector<std::string> textsOf(const Page& page, std::optional<Style> style = {}) {
    std::vector<std::string> texts;
    for (const Text& text : page.texts) {
        if (!style || text.style == style)
            texts.push_back(text.lines.join(' ').toStdString());
    }
    return texts;
}

TEST(Typesetter, PutsTotalsAndSubtotalsAheadOfTheirRows) {
    Report report{.layout = {.labels = {{"Lugar", {"cod", "lugar"}}},
                             .columns = {{"Ambos", {"H", "M"}}, {"Hombres", {"h"}}},
                             .sectionBy = {"zona"}},
                  .table = WorkTable({{"zona"}, {"cod"}, {"lugar"}, {"h", Type::Number}, {"m", Type::Number}})};
    report.table.append({"Norte", "01", "Alba", 1, 2});
    report.table.append({"Norte", "02", "Brezo", 10, 20});
    report.table.append({"Sur", "03", "Cumbre", 100});

    const std::vector<Page> pages = typeset(report);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].size, uprightSheet);
    EXPECT_THAT(textsOf(pages[0], Style::Strong),
                ElementsAre("Total", "133", "111", "Norte", "33", "11", "Sur", "100", "100"));
    EXPECT_THAT(textsOf(pages[0], Style::Body),
                ElementsAre("01 Alba", "3", "1", "02 Brezo", "30", "10", "03 Cumbre", "100", "100"));

    report.layout.totals = Totals::FirstRow;
    report.layout.sectionBy.clear();
    EXPECT_THAT(textsOf(typeset(report)[0], Style::Strong), ElementsAre("01 Alba", "3", "1"));
}

TEST(Typesetter, ContinuesAWideLongTableWithoutLosingOrClippingACell) {
    const Report report = causesReport(60, 15);
    const std::vector<Page> pages = typeset(report);
    ASSERT_GT(pages.size(), 3);

    std::map<std::string, int> printed;
    for (int number = 1; const Page& page : pages) {
        EXPECT_EQ(page.size, uprightSheet.transposed());
        EXPECT_THAT(textsOf(page), IsSupersetOf({"Defunciones por causa", "DISA VALLE ALTO", "Nacional", "03/02/2025",
                                                 "01/01/2024 al 31/12/2024", "Código", "Causa"}));
        EXPECT_THAT(textsOf(page), Contains(testing::EndsWith(
                                       QString("Página %1 de %2").arg(number++).arg(pages.size()).toStdString())));
        const std::vector<std::string> heads = textsOf(page, Style::Head);
        EXPECT_EQ(std::ranges::count(heads, "T"), std::ranges::count(heads, "M")) << "a group was split";

        for (const Text& text : page.texts) {
            EXPECT_TRUE(QRect({}, page.size).marginsRemoved({300, 300, 300, 300}).contains(text.box));
            EXPECT_LE(text.lines.size() * lineHeight(text.style), text.box.height());
            for (const QString& line : text.lines)
                EXPECT_LE(widthOf(line, text.style), text.box.width()) << line.toStdString();
            if (text.style == Style::Body && text.alignment == Qt::AlignRight)
                ++printed[text.lines.join(' ').toStdString()];
        }
    }
    EXPECT_TRUE(std::ranges::any_of(
        pages, [](const Page& page) { return textsOf(page, Style::Strong).front().ends_with(" (continuación)"); }));
    for (const Row& row : report.table.rows()) {
        for (std::size_t column = 3; column < row.size(); ++column)
            EXPECT_EQ(printed[shown(row[column]).toStdString()], 1);
    }
}

TEST(Typesetter, SaysSoWhenThereAreNoRows) {
    const std::vector<Page> pages = typeset(causesReport(0, 2));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(textsOf(pages[0]), IsSupersetOf({"Causa", "Edad 1", "Sin registros", "Página 1 de 1"}));
}

TEST(Printing, MakesAPdfThatAnotherProgramReadsAndReportsOneItCannotWrite) {
    const QTemporaryDir folder;
    const std::vector<Page> pages = typeset(causesReport(40, 15));
    ASSERT_TRUE(printToPdf(pages, folder.filePath("causas.pdf")));

    QProcess reader;
    reader.start("pdftotext", {"-layout", folder.filePath("causas.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(-1));
    const QString text = reader.readAllStandardOutput();
    EXPECT_EQ(text.count('\f'), pages.size());
    EXPECT_EQ(text.count("Defunciones por causa"), pages.size());
    EXPECT_TRUE(text.contains("4944")) << "the last cell";

    EXPECT_FALSE(printToPdf(pages, folder.filePath("no existe/causas.pdf")));
}

} // namespace
} // namespace quorvane::output
