/*
 * Lays out tabulations and death lists of one invented year and measures how they come out on
 * paper. The suite fills a single site once and keeps a report of each preview; the tests share
 * these, and the one that needs other counts changes a copy. Reports pass through output::typeset,
 * and paperOf reduces the resulting pages to the few facts that are checked. One test also prints
 * a PDF file and reads it back with pdfinfo, which must be installed.
 */
#include "output/body.h"
#include "output/printing.h"
#include "output/typesetter.h"
#include "reports/heading.h"
#include "reports/tabulations/listings.h"
#include "support/invented_records.h"
#include "tabulation_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quorvane::reports {
namespace {

/// How a report came out on paper.
struct Paper {
    std::size_t pages = 0;
    bool landscape = false;
    bool continuesAcross = false;
    /// Of the type of its table's lines.
    int smallest = 1000;
};

// Needs at least one page, because the first one decides the orientation.
Paper paperOf(const std::vector<output::Page>& pages) {
    Paper paper{pages.size(), pages.front().size == output::uprightSheet.transposed()};
    for (const output::Page& page : pages) {
        for (const output::Text& text : page.texts) {
            // Only these two styles belong to the table's lines, so smaller type elsewhere on the
            // page does not affect the result.
            if (text.face.style == output::Style::Body || text.face.style == output::Style::Faint)
                paper.smallest = std::min(paper.smallest, text.face.size);
            // The lines are joined first so that the notice is found even where it wraps between
            // two words.
            paper.continuesAcross |= text.lines.join(' ').contains("Columnas: parte");
        }
    }
    return paper;
}

/// A year of deaths from all over the country, as `quorvane-bench fill` makes them: 6,607 in 2023 at this office.
class TabulationPages : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The site must be filled before previews() runs, since that tabulates it through site_.
        site_ = new tests::TestSite;
        tests::addInventedRecords(*site_, site::deaths, 20000);
        previews_ = new std::vector(previews());
    }
    static void TearDownTestSuite() {
        delete previews_;
        delete site_;
    }

    /// Every preview of every tabulation screen and list, with its layout's name, as the run hands it on.
    static std::vector<std::pair<std::string, output::Report>> previews() {
        std::vector<std::pair<std::string, output::Report>> reports;
        for (const Variant& variant : variants()) {
            for (const Tabulation tabulation : variant.options) {
                // The empty place leaves the whole country in. Both the period and the year are
                // given because Months may go by either.
                Tabulated run = tabulate(*site_, {variant, tabulation, Delivery::Preview, {}, lastYear, 2023});
                EXPECT_EQ(run.nothingFound, "");
                reports.emplace_back((variant.name + " " + run.layout.name).toStdString(),
                                     reportOf(*site_, run.layout, run.headingLines, std::move(run.table)));
            }
        }
        for (const auto& listings : {surveillanceListings(), maternalListings()}) {
            for (const Listing& listing : listings) {
                // listDeaths returns several lists at once, and the listing's pointer to member
                // picks the one that it prints.
                const DeathLists lists = listDeaths(*site_, listing.selection, lastYear);
                reports.emplace_back(
                    listing.layout.name.toStdString(),
                    reportOf(*site_, listing.layout, headingLinesOf(lists, lastYear), lists.*listing.table));
            }
        }
        return reports;
    }

    static inline tests::TestSite* site_ = nullptr;
    static inline std::vector<std::pair<std::string, output::Report>>* previews_ = nullptr;
    static inline const Period lastYear = Period::calendarYear(2023);
};

TEST_F(TabulationPages, EveryTabulationAndListOfAYearReadsAcrossOnePageInTypeOfSixPointsOrMore) {
    for (const auto& [name, report] : *previews_) {
        SCOPED_TRACE(name);
        const Paper paper = paperOf(output::typeset(report));
        EXPECT_FALSE(paper.continuesAcross);
        EXPECT_GE(paper.smallest, 60);
    }
}

TEST_F(TabulationPages, TheNationalListOf667FillsAtMostFivePagesOfARealPdf) {
    Tabulated run =
        tabulate(*site_, {variantNamed("_frmrepvarios2"), Tabulation::List667, Delivery::Preview, {}, lastYear, 2023});
    // Read before the next statement moves the table out of the run. The fourth cell of the first
    // body line holds the total.
    EXPECT_EQ(output::numberIn(output::bodyOf(run.layout, run.table).lines.front().cells.at(3)), 6607)
        << "the deaths counted";
    const std::vector<output::Page> pages =
        output::typeset(reportOf(*site_, run.layout, run.headingLines, std::move(run.table)));
    const QTemporaryDir folder;
    ASSERT_TRUE(output::printToPdf(pages, folder.filePath("_DE_RE667.pdf")));

    QProcess reader;
    reader.start("pdfinfo", {folder.filePath("_DE_RE667.pdf")});
    // Waits without a time limit, and fails if pdfinfo could not be started.
    ASSERT_TRUE(reader.waitForFinished(-1));
    const QString info = reader.readAllStandardOutput();
    const QRegularExpressionMatch count = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    ASSERT_TRUE(count.hasMatch()) << info.toStdString();
    EXPECT_LE(count.captured(1).toInt(), 5);
    // The file must hold exactly the pages that were typeset, none lost or added in printing.
    EXPECT_EQ(count.captured(1).toUInt(), pages.size());
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+842 x 595 pts)")))
        << "landscape A4: " << info.toStdString();
    EXPECT_FALSE(paperOf(pages).continuesAcross);
}

/// Puts the widest counts in every column that the guarantee allows: four digits outside the totals, also in the row
/// of totals, and in the totals as many as they add up to.
output::WorkTable widestCounts(const output::WorkTable& table) {
    output::WorkTable widest(table.columns());
    for (std::size_t row = 0; row < table.rows().size(); ++row) {
        output::Row cells = table.rows()[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // With 20 rows the first gets 9980 and the other 19 get 1 each, so the column adds up
            // to 9999, the largest number of four digits. Columns of other types keep their cells.
            if (table.columns()[column].type == output::Type::Number)
                cells[column] = qint64{row == 0 ? 9999 - static_cast<qint64>(table.rows().size()) + 1 : 1};
        }
        widest.append(cells);
    }
    return widest;
}

TEST_F(TabulationPages, EveryTabulationReadsAcrossOnePageWhileNoCountOutsideItsTotalsHasMoreThanFourDigits) {
    for (const auto& [name, report] : *previews_) {
        SCOPED_TRACE(name);
        // A copy, because the other tests read the same shared previews.
        output::Report widest = report;
        widest.table = widestCounts(report.table);
        const Paper paper = paperOf(output::typeset(widest));
        EXPECT_FALSE(paper.continuesAcross);
        EXPECT_GE(paper.smallest, 60);
    }
}

} // namespace
} // namespace quorvane::reports
