/*
 * Runs a Python script over a workbook in a child process and turns the lines it prints back into
 * rows of typed values. From a work table it also derives the sheet that such a reading should
 * equal. Both results have the same type, so a test can compare them directly.
 */
#include "support/spreadsheet_reader.h"

#include <QProcess>

#include <stdexcept>

namespace quorvane::tests {
namespace {

// One line for each sheet ("S"), row ("R") and cell (a letter for its kind, then its value).
constexpr const char* script = R"(
import sys, xlrd
sys.stdout.reconfigure(encoding="utf-8")
for sheet in xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheets():
    print("S")
    for row in sheet.get_rows():
        print("R")
        for cell in row:
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                print("N%d" % cell.value)
            elif cell.ctype == xlrd.XL_CELL_DATE:
                print("D%s" % xlrd.xldate_as_datetime(cell.value, 0).date())
            else:
                print("T%s" % cell.value)
)";

// A `value` that is empty and not of kind N or D leaves the cell as `emplace_back` made it, so a
// blank cell is not taken for an empty text.
void addCell(output::Row& row, char kind, const QByteArray& value) {
    output::Value& cell = row.emplace_back();
    if (kind == 'N')
        cell = value.toLongLong();
    else if (kind == 'D')
        cell = QDate::fromString(value, Qt::ISODate);
    else if (!value.isEmpty())
        cell = QString::fromUtf8(value);
}

} // namespace

std::vector<Sheet> readSpreadsheet(const std::filesystem::path& file) {
    QProcess reader;
    reader.start("/usr/bin/python3", {"-c", script, QString::fromStdString(file.string())});
    // -1 waits without a time limit. The result is also false when the interpreter cannot be
    // started, which then ends in the throw below.
    const bool finished = reader.waitForFinished(-1);
    const QByteArray complaints = reader.readAllStandardError();
    if (!finished || reader.exitCode() != 0 || !complaints.isEmpty())
        throw std::runtime_error("xlrd: " + complaints.toStdString());

    std::vector<Sheet> sheets;
    // `back()` relies on the script's order: a sheet before its rows, a row before its cells. A
    // text "S" arrives as "TS", so it cannot pass for a marker. The last newline leaves an empty
    // piece, which is skipped.
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        if (line == "S")
            sheets.emplace_back();
        else if (line == "R")
            sheets.back().emplace_back();
        else if (!line.isEmpty())
            addCell(sheets.back().back(), line.front(), line.mid(1));
    }
    return sheets;
}

Sheet sheetOf(const output::WorkTable& table) {
    // Begins with one empty row, which takes the column names.
    Sheet sheet(1);
    for (const output::Column& column : table.columns())
        sheet.front().emplace_back(column.name);
    for (const output::Row& row : table.rows()) {
        for (output::Value& cell : sheet.emplace_back(row)) {
            auto* text = std::get_if<QString>(&cell);
            // Trailing blanks go first, so that "AB  " becomes "AB" and a text of blanks alone
            // becomes empty, then no value at all below.
            while (text && text->endsWith(' '))
                text->chop(1);
            if ((text && text->isEmpty()) || cell == output::Value(QDate()))
                cell = std::monostate();
        }
    }
    return sheet;
}

} // namespace quorvane::tests
