/*
 * Writes tables as spreadsheets and reads them back with a separate reader to compare cells,
 * sheets and files. The fixture gives each test a folder of its own and a target name with a space
 * and an accent. Failures are provoked by a limit on file size and by targets that cannot be
 * written.
 */
#include "output/spreadsheet.h"
#include "support/spreadsheet_reader.h"
#include "table/error.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace quorvane::output {
namespace {

using testing::ElementsAre;
using tests::readSpreadsheet;

/// While it lives, the system cuts this process's writes off at the thousandth byte of a file.
class SmallFilesOnly {
public:
    SmallFilesOnly() {
        // By default SIGXFSZ ends the process; once it is ignored, the write fails with an error
        // that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit stays as it was, since an ordinary process could not raise it again and
        // the destructor must restore the soft one.
        const rlimit small{1000, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFilesOnly() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class Spreadsheet : public testing::Test {
protected:
    QTemporaryDir folder;
    std::filesystem::path file = folder.filePath("Año 2024.XLS").toStdString();
};

TEST_F(Spreadsheet, KeepsTextsNumbersAndDatesApart) {
    WorkTable table({{"nombre", Type::Text, 20}, {"E_01", Type::Number, 10}, {"fecha", Type::Date}});
    table.append({"Muñoz Pérez  ", 7, QDate(2024, 2, 29)});
    // A text that looks like a formula stays text, the number is beyond 32 bits, and the date of
    // 1899 comes back as text.
    table.append({"=1+1", 9'876'543'210, QDate(1899, 12, 31)});
    table.append({"  007", -3, QDate()});
    table.append({});
    writeSpreadsheet(table, file);

    const auto sheets = readSpreadsheet(file);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_THAT(sheets[0], ElementsAre(Row{"nombre", "E_01", "fecha"}, Row{"Muñoz Pérez", 7, QDate(2024, 2, 29)},
                                       Row{"=1+1", 9'876'543'210, "31/12/1899"}, Row{"  007", -3, {}}, Row{{}, 0, {}}));
}

TEST_F(Spreadsheet, ContinuesOnASecondSheetInAFileOfManyMegabytes) {
    WorkTable table({{"n", Type::Number}, {"texto", Type::Text, 120}});
    const QString text(120, 'x');
    // A sheet holds 65,536 rows, one of them the heads, so 65,535 rows fit and the last two go to
    // the second sheet.
    for (qint64 n = 1; n <= 65537; ++n)
        table.append({n, text});
    writeSpreadsheet(table, file);

    const auto sheets = readSpreadsheet(file);
    ASSERT_EQ(sheets.size(), 2);
    ASSERT_EQ(sheets[0].size(), 65536);
    EXPECT_TRUE(std::equal(sheets[0].begin() + 1, sheets[0].end(), table.rows().begin()));
    EXPECT_THAT(sheets[1], ElementsAre(Row{"n", "texto"}, Row{65536, text}, Row{65537, text}));
}

TEST_F(Spreadsheet, ReplacesAFileAndLeavesNothingOfAFailedWrite) {
    writeSpreadsheet(WorkTable({{"antes"}}), file);
    writeSpreadsheet(WorkTable({{"despues"}}), file);
    {
        // The scope ends before the later writes, which the limit would otherwise cut off too.
        const SmallFilesOnly fullDisk;
        EXPECT_THROW(writeSpreadsheet(WorkTable({{"a medias"}}), file), table::Error);
    }
    EXPECT_THAT(readSpreadsheet(file), ElementsAre(ElementsAre(Row{"despues"})));

    ASSERT_TRUE(QDir(folder.path()).mkdir("carpeta.XLS"));
    for (const char* name : {"carpeta.XLS", "no existe/a.XLS"}) {
        // One target is a folder and the other lies in a folder that does not exist; the error
        // must name the target itself.
        const std::filesystem::path impossible = file.parent_path() / name;
        EXPECT_THAT([&] { writeSpreadsheet(WorkTable({{"a"}}), impossible); },
                    testing::Throws<table::Error>(testing::Property(&table::Error::file, impossible)));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Año 2024.XLS"});
}

} // namespace
} // namespace quorvane::output
