/*
 * Checks how reports are set on pages, first on the Page values that typeset returns and then on
 * PDF files read back by other programs. Two builders supply the reports: causesReport gives cells
 * that can be told apart, ageSexReport a realistic wide table. The helpers setOf and textsOf
 * reduce pages to the type sizes and texts that the tests compare. Much of what is expected is
 * arithmetic on the builders' formulas, so a change to a builder changes the numbers in the tests.
 */
#include "output/printing.h"
#include "output/typesetter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quorvane::output {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Causes by age and sex, in which every count is a number found nowhere else.
Report causesReport(int rows, int ageGroups) {
    // The chapter is a field of the table but not a label column; it is there to divide the rows
    // into sections.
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
    // Seven rows share a chapter, and the wording is repeated one to four times so that row
    // heights differ.
    for (qint64 row = 0; row < rows; ++row) {
        Row cells{QString("Capítulo %1").arg(row / 7), QString("C%1").arg(row),
                  QString("Enfermedad de nombre largo ").repeated(1 + row % 4)};
        for (int column = 0; column < 3 * ageGroups; ++column)
            cells.push_back(1000 + row * 100 + column);
        report.table.append(cells);
    }
    return report;
}

/// Laid out like the tabulations by age and sex: a code, a long wording and a list of ICD-10 codes for each row, then
/// a group "Total" of four columns and 14 groups of three. Every count has four digits, and every total six.
Report ageSexReport(int rows) {
    Report report{.layout = {.name = "edades",
                             .title = "Defunciones por causa, grupo de edad y sexo",
                             .labels = {{.head = "Lista", .fields = {"cod"}},
                                        {.head = "Causa de la defunción", .fields = {"causa"}, .wrapAt = 26},
                                        {.head = "CIE-10", .fields = {"cie"}, .wrapAt = 13}},
                             .totals = Totals::FirstRow},
                  .heading = {"DISA VALLE ALTO", {"Nacional", "01/01/2024 al 31/12/2024"}, QDate(2025, 2, 3)}};
    std::vector<Column> columns{{"cod", Type::Text, 3}, {"causa", Type::Text, 102}, {"cie", Type::Text, 200}};
    const auto addGroup = [&](const QString& group, const QStringList& heads) {
        for (const QString& head : heads) {
            columns.push_back({group + head, Type::Number, 6});
            report.layout.columns.push_back({head, {columns.back().name}, group});
        }
    };
    addGroup("Total", {"T", "H", "M", "I"});
    for (int group = 0; group < 14; ++group)
        addGroup(QString("%1 a %2 años").arg(group * 5).arg(group * 5 + 4), {"T", "H", "M"});
    report.table = WorkTable(columns);
    // Row 0 is the total, so the table has rows + 1 rows: 69 when asked for 68.
    for (int row = 0; row <= rows; ++row) {
        Row cells{QString::number(100 + row),
                  row == 0 ? "Total" : QString("Tumor maligno de los órganos ").repeated(row % 3 + 1),
                  QString("C%1-C%2, D%1, ").arg(row % 90 + 10).arg(row % 90 + 11).repeated(row % 4 + 1)};
        for (std::size_t column = 3; column < columns.size(); ++column)
            cells.push_back(qint64{column < 7 ? 100000 : 1000} + (row * 97 + static_cast<qint64>(column) * 31) % 8999);
        report.table.append(cells);
    }
    return report;
}

/// What the pages show of how a table was set.
struct Set {
    QSize sheet;
    // The two sizes start beyond the expected range at opposite ends, so the first text found sets
    // both; with no body text they stay at 1000 and 0.
    int smallest = 1000;
    int largest = 0;
    bool narrowFigures = false;
    bool continuesAcross = false;
};

// Needs at least one page, whose size becomes the one that the others must match. Sizes are taken
// from Body and Faint text alone, since titles and heads may have their own.
Set setOf(const std::vector<Page>& pages) {
    Set set{pages.front().size};
    for (const Page& page : pages) {
        EXPECT_EQ(page.size, set.sheet);
        for (const Text& text : page.texts) {
            if (text.face.style == Style::Body || text.face.style == Style::Faint) {
                set.smallest = std::min(set.smallest, text.face.size);
                set.largest = std::max(set.largest, text.face.size);
                set.narrowFigures |= text.face.narrow;
            }
            set.continuesAcross |= text.lines.join(' ').contains("Columnas: parte");
        }
    }
    return set;
}

// Gives the texts in page order, or just those of one style. Wrapped lines are joined by a space,
// so a test need not know where a line broke.
std::vector<std::string> textsOf(const Page& page, std::optional<Style> style = {}) {
    std::vector<std::string> texts;
    for (const Text& text : page.texts) {
        if (!style || text.face.style == style)
            texts.push_back(text.lines.join(' ').toStdString());
    }
    return texts;
}

TEST(Typesetter, PutsTotalsAndSubtotalsAheadOfTheirRows) {
    // The layout asks for "H" and "M" where the table has "h" and "m": fields are found whatever
    // their case. A column with two fields adds them up, while a label with two joins them, as in
    // "01 Alba".
    Report report{.layout = {.labels = {{"Lugar", {"cod", "lugar"}}},
                             .columns = {{"Ambos", {"H", "M"}}, {"Hombres", {"h"}}},
                             .sectionBy = {"zona"}},
                  .table = WorkTable({{"zona"}, {"cod"}, {"lugar"}, {"h", Type::Number}, {"m", Type::Number}})};
    report.table.append({"Norte", "01", "Alba", 1, 2});
    report.table.append({"Norte", "02", "Brezo", 10, 20});
    // The row stops short of m, which then counts as 0, so both columns show 100.
    report.table.append({"Sur", "03", "Cumbre", 100});

    const std::vector<Page> pages = typeset(report);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].size, uprightSheet);
    // The figures come in pairs, Ambos and Hombres: 1 + 2 + 10 + 20 + 100 = 133, and 1 + 10 + 100
    // = 111.
    EXPECT_THAT(textsOf(pages[0], Style::Strong),
                ElementsAre("Total", "133", "111", "Norte", "33", "11", "Sur", "100", "100"));
    EXPECT_THAT(textsOf(pages[0], Style::Body),
                ElementsAre("01 Alba", "3", "1", "02 Brezo", "30", "10", "03 Cumbre", "100", "100"));

    // Now the first row is itself the total: it is set strong as it stands, and nothing is added
    // up.
    report.layout.totals = Totals::FirstRow;
    report.layout.sectionBy.clear();
    EXPECT_THAT(textsOf(typeset(report)[0], Style::Strong), ElementsAre("01 Alba", "3", "1"));
}

TEST(Typesetter, ContinuesAWideLongTableWithoutLosingOrClippingACell) {
    // Too wide to stand on one page even in the smallest type.
    const Report report = causesReport(60, 30);
    const std::vector<Page> pages = typeset(report);
    ASSERT_GT(pages.size(), 3);
    const Set set = setOf(pages);
    EXPECT_TRUE(set.continuesAcross);
    EXPECT_EQ(set.smallest, usualSize) << "as a table that did not need to fit";
    EXPECT_FALSE(set.narrowFigures);

    // Counts how often each figure is printed over all pages, to be compared with the table at the
    // end.
    std::map<std::string, int> printed;
    for (int number = 1; const Page& page : pages) {
        EXPECT_EQ(page.size, uprightSheet.transposed());
        EXPECT_THAT(textsOf(page), IsSupersetOf({"Defunciones por causa", "DISA VALLE ALTO", "Nacional", "03/02/2025",
                                                 "01/01/2024 al 31/12/2024", "Código", "Causa"}));
        EXPECT_THAT(textsOf(page), Contains(testing::EndsWith(
                                       QString("Página %1 de %2").arg(number++).arg(pages.size()).toStdString())));
        const std::vector<std::string> heads = textsOf(page, Style::Head);
        // T opens a group and M closes it, so unequal numbers of them would mean that a group runs
        // over the edge of the page.
        EXPECT_EQ(std::ranges::count(heads, "T"), std::ranges::count(heads, "M")) << "a group was split";

        for (const Text& text : page.texts) {
            EXPECT_TRUE(QRect({}, page.size).marginsRemoved({300, 300, 300, 300}).contains(text.box));
            // Height and width are both checked: a text may lie in a box within the margins and
            // still be clipped by it.
            EXPECT_LE(text.lines.size() * lineHeight(text.face), text.box.height());
            for (const QString& line : text.lines)
                EXPECT_LE(widthOf(line, text.face), text.box.width()) << line.toStdString();
            // Subtotals are set in Strong and labels are not right-aligned, so what is counted
            // here is the cells of the rows.
            if (text.face.style == Style::Body && text.alignment == Qt::AlignRight)
                ++printed[text.lines.join(' ').toStdString()];
        }
    }
    EXPECT_TRUE(std::ranges::any_of(
        pages, [](const Page& page) { return textsOf(page, Style::Strong).front().ends_with(" (continuación)"); }));
    // Exactly 1 rules out both a lost cell and one printed twice; the first three fields are texts
    // and are skipped.
    for (const Row& row : report.table.rows()) {
        for (std::size_t column = 3; column < row.size(); ++column)
            EXPECT_EQ(printed[shown(row[column]).toStdString()], 1);
    }
}

TEST(Typesetter, LetsTheWidthOfATableChooseItsSheetAndTheSizeOfItsType) {
    // The two sizes bound the one size that the whole table must have; where they are equal, as 97
    // and 97, it is fixed.
    const struct {
        const char* table;
        Report report;
        QSize sheet;
        int smallest, largest;
        bool narrowFigures;
    } cases[] = {
        // As large as the screens' own text, 13 pixels at 96 to the inch.
        {"a narrow one", causesReport(14, 1), uprightSheet, 97, 97, false},
        {"one that fits upright only small", causesReport(14, 5), uprightSheet.transposed(), 80, 97, false},
        {"one of 46 columns of counts", ageSexReport(68), uprightSheet.transposed(), 60, 79, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.table);
        const std::vector<Page> pages = typeset(each.report);
        const Set set = setOf(pages);
        // The sheet may turn and the type may shrink, but these tables must not be split across
        // sheets.
        EXPECT_EQ(set.sheet, each.sheet);
        EXPECT_FALSE(set.continuesAcross);
        EXPECT_EQ(set.smallest, set.largest) << "one size for the whole table";
        EXPECT_GE(set.smallest, each.smallest);
        EXPECT_LE(set.largest, each.largest);
        EXPECT_EQ(set.narrowFigures, each.narrowFigures);
        for (const Page& page : pages) {
            for (const Text& text : page.texts) {
                EXPECT_TRUE(QRect({}, page.size).marginsRemoved({300, 300, 300, 300}).contains(text.box));
                for (const QString& line : text.lines)
                    EXPECT_LE(widthOf(line, text.face), text.box.width()) << line.toStdString();
            }
        }
    }
}

TEST(Typesetter, GrowsTheTypeOfALongTableOnlyAsFarAsItTakesNoFurtherSheet) {
    // In type of the usual size these fill one, two and three sheets; in that of the screens they would take more.
    for (const auto& [rows, sheets] : std::vector<std::pair<int, std::size_t>>{{30, 1}, {60, 2}, {100, 3}}) {
        const std::vector<Page> pages = typeset(causesReport(rows, 1));
        EXPECT_EQ(pages.size(), sheets) << rows << " rows";
        EXPECT_GE(setOf(pages).smallest, usualSize);
    }
    // The check in the loop would also pass if type did not grow at all, so one table must be seen
    // to exceed the usual size.
    EXPECT_GT(setOf(typeset(causesReport(60, 1))).smallest, usualSize);
}

TEST(Typesetter, SaysSoWhenThereAreNoRows) {
    // Even with no rows the heads of both age groups are set, above a line that says so.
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
    // pdftotext puts a form feed after each page, so their number is the number of pages.
    EXPECT_EQ(text.count('\f'), pages.size());
    EXPECT_EQ(text.count("Defunciones por causa"), pages.size());
    EXPECT_TRUE(text.contains("4944")) << "the last cell";

    // A folder that does not exist makes the call return false; it does not throw.
    EXPECT_FALSE(printToPdf(pages, folder.filePath("no existe/causas.pdf")));
}

/// What another program reads of a PDF file's output.
QString readWith(const QString& program, const QStringList& arguments) {
    QProcess reader;
    reader.start(program, arguments);
    EXPECT_TRUE(reader.waitForFinished(-1)) << program.toStdString();
    return reader.readAllStandardOutput();
}

TEST(Printing, PutsEveryColumnOfAWideTableOnEachLandscapeSheetWithItsFiguresInANarrowFace) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("edades.pdf");
    ASSERT_TRUE(printToPdf(typeset(ageSexReport(68)), file));
    // An embedded subset has a prefix before its font name, so the name is looked for within the
    // output.
    EXPECT_THAT(readWith("pdffonts", {file}).toStdString(), testing::HasSubstr("LiberationSansNarrow"));

    // pdftotext gives each page's size and each word's box, in points.
    const QString boxes = readWith("pdftotext", {"-bbox", file, "-"});
    // The lazy match ends at the first closing tag, which keeps pages apart, and the dot must
    // match line ends because a page spans many lines.
    const QRegularExpression pageExpression(R"re(<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>)re",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression wordExpression(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
    int pages = 0;
    int counts = 0;
    for (const auto& page : pageExpression.globalMatch(boxes)) {
        ++pages;
        const double width = page.captured(1).toDouble();
        EXPECT_GT(width, page.captured(2).toDouble()) << "landscape";
        int totalHeads = 0;
        for (const auto& word : wordExpression.globalMatch(page.captured(3))) {
            // Both edges are held to a margin of 30 points, the left by where a word starts and
            // the right by where it ends.
            EXPECT_GE(word.captured(1).toDouble(), 30) << word.captured(3).toStdString();
            EXPECT_LE(word.captured(2).toDouble(), width - 30) << word.captured(3).toStdString();
            totalHeads += word.captured(3) == "T";
            // Three-digit codes and page numbers are too short to count, and dates or ICD-10 codes
            // do not convert to a number.
            counts += word.captured(3).size() >= 4 && word.captured(3).toInt() > 0;
        }
        // One T for the "Total" group and one for each of the 14 age groups.
        EXPECT_EQ(totalHeads, 15) << "the heads of every group on page " << pages;
    }
    EXPECT_GT(pages, 1);
    // 69 rows, the total among them, by 46 columns, 4 + 14 * 3, make 3174 figures.
    EXPECT_EQ(counts, 69 * 46) << "every count once";
}

} // namespace
} // namespace quorvane::output
