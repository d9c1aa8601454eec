// A BIFF8 workbook is a run of records: first those of the whole book, then those of each sheet.

#include "output/spreadsheet.h"

#include "output/bytes.h"
#include "output/compound_file.h"
#include "table/error.h"

#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <span>

namespace quorvane::output {
namespace {

// A BIFF8 sheet has 65536 rows, and the heads take the first.
constexpr std::size_t rowsPerSheet = 65535;
constexpr int longestText = 255;
constexpr int widestColumn = 70;

enum class Record : quint32 {
    End = 0x000A,
    Font = 0x0031,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnWidth = 0x007D,
    Sheet = 0x0085,
    CellStyle = 0x00E0,
    Dimensions = 0x0200,
    Number = 0x0203,
    Text = 0x0204,
    SheetWindow = 0x023E,
    NamedStyle = 0x0293,
    Begin = 0x0809,
};

// The format reserves the styles before these.
constexpr quint32 plainStyle = 15;
// A style's number is its place among the CellStyle records, so these must match the order in
// putStyles.
constexpr quint32 dateStyle = 16;
constexpr quint32 headStyle = 17;

// Writes a record: its type, the size of the payload alone and the payload. Type and size take two
// bytes each.
void put(Bytes& stream, Record record, const Bytes& payload = {}) {
    stream.u16({static_cast<quint32>(record), payload.size()}).raw(payload.data());
}

void putBegin(Bytes& stream, quint32 kind) {
    put(stream, Record::Begin, Bytes().u16({0x0600, kind, 0, 1997}).u32({0, 6}));
}

// Length and characters take one byte each, so the name must be shorter than 256 characters and
// hold no wide ones.
Bytes& putName(Bytes& payload, const QByteArray& name) {
    return payload.u8({static_cast<quint32>(name.size()), 0}).raw(name);
}

void putStyles(Bytes& stream) {
    // There is no font number 4, so the fifth, the bold one, is number 5.
    for (const quint32 weight : {400, 400, 400, 400, 700})
        put(stream, Record::Font, putName(Bytes().u16({200, 0, 0x7FFF, weight, 0}).zeros(4), "Arial"));

    const auto putStyle = [&](quint32 font, quint32 format, quint32 kind, quint32 ownAttributes) {
        put(stream, Record::CellStyle,
            Bytes().u16({font, format, kind}).u8({0x20, 0, 0, ownAttributes}).zeros(8).u16({0x20C0}));
    };
    // Fifteen reserved styles take the numbers 0 to 14; the three after them become plainStyle,
    // dateStyle and headStyle, the last with the bold font 5.
    for (quint32 style = 0; style < plainStyle; ++style)
        putStyle(0, 0, 0xFFF5, 0);
    putStyle(0, 0, 1, 0);
    putStyle(0, 14, 1, 0x04);
    putStyle(5, 0, 1, 0x08);
    put(stream, Record::NamedStyle, Bytes().u8({0x00, 0x80, 0x00, 0xFF}));
}

/// The records of the whole book, which say where each sheet starts if they themselves take `ownSize` bytes.
Bytes bookRecords(const std::vector<Bytes>& sheets, quint32 ownSize) {
    Bytes stream;
    putBegin(stream, 0x0005);
    put(stream, Record::CodePage, Bytes().u16({1200}));
    put(stream, Record::BookWindow, Bytes().u16({0, 0, 16000, 9000, 0x38, 0, 0, 1, 600}));
    putStyles(stream);
    // The sheets follow the book's records in this order: with an ownSize of 1000 and sheets of
    // 400 and 300 bytes, they start at 1000 and 1400.
    quint32 start = ownSize;
    for (int number = 1; const Bytes& sheet : sheets) {
        put(stream, Record::Sheet, putName(Bytes().u32({start}).u16({0}), "Hoja" + QByteArray::number(number++)));
        start += sheet.size();
    }
    put(stream, Record::End);
    return stream;
}

/// A cell's text without the blanks that pad it on the right.
QString textOf(const Value& value) {
    // The cut comes first, so blanks that it leaves at the end go too. A text of nothing but
    // blanks becomes empty.
    QString text = shown(value).left(longestText);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

void putText(Bytes& stream, quint32 row, quint32 column, quint32 style, const QString& text) {
    // An empty text writes no record, which leaves the cell blank. The size counts UTF-16 units,
    // as the text is written.
    if (!text.isEmpty())
        put(stream, Record::Text,
            Bytes().u16({row, column, style, static_cast<quint32>(text.size())}).u8({1}).utf16(text));
}

void putNumber(Bytes& stream, quint32 row, quint32 column, quint32 style, qint64 number) {
    // The number goes as a double, its lower half first; whole numbers are exact up to 2^53.
    const auto bits = std::bit_cast<quint64>(static_cast<double>(number));
    put(stream, Record::Number,
        Bytes().u16({row, column, style}).u32({static_cast<quint32>(bits), static_cast<quint32>(bits >> 32)}));
}

void putCell(Bytes& stream, quint32 row, quint32 column, const Value& value) {
    // A date becomes its days since 30 December 1899, so 1 March 1900 is 61. What is neither such
    // a date nor a number goes as text.
    const auto* date = std::get_if<QDate>(&value);
    // Spreadsheets number their days rightly only from March 1900; an earlier date goes as text.
    if (date && *date >= QDate(1900, 3, 1))
        putNumber(stream, row, column, dateStyle, QDate(1899, 12, 30).daysTo(*date));
    else if (std::holds_alternative<qint64>(value))
        putNumber(stream, row, column, plainStyle, numberIn(value));
    else
        putText(stream, row, column, plainStyle, textOf(value));
}

void putWidths(Bytes& stream, const std::vector<Column>& columns, std::span<const Row> rows) {
    for (quint32 column = 0; column < columns.size(); ++column) {
        qsizetype characters = columns[column].name.size();
        for (const Row& row : rows)
            characters = std::max(characters, textOf(row[column]).size());
        // Widths count in 256ths of a character: 12 characters give 15 * 256 = 3840, while 90 stop
        // at 70 * 256 = 17920, within the record's 16 bits.
        const auto width = static_cast<quint32>(std::min<qsizetype>(characters + 3, widestColumn) * 256);
        put(stream, Record::ColumnWidth, Bytes().u16({column, column, width, plainStyle, 0, 0}));
    }
}

Bytes sheetRecords(const std::vector<Column>& columns, std::span<const Row> rows, bool inFront) {
    const auto columnCount = static_cast<quint32>(columns.size());
    const auto rowCount = static_cast<quint32>(rows.size());
    Bytes stream;
    putBegin(stream, 0x0010);
    putWidths(stream, columns, rows);
    // The ends lie one past the last row and column: 10 rows under their heads give 0 and 11.
    put(stream, Record::Dimensions, Bytes().u32({0, rowCount + 1}).u16({0, columnCount, 0}));
    for (quint32 column = 0; column < columnCount; ++column)
        putText(stream, 0, column, headStyle, columns[column].name);
    for (quint32 row = 0; row < rowCount; ++row) {
        for (quint32 column = 0; column < columnCount; ++column)
            putCell(stream, row + 1, column, rows[row][column]);
    }
    put(stream, Record::SheetWindow, Bytes().u16({inFront ? 0x06B6U : 0x00B6U, 0, 0}).u32({64}).zeros(8));
    put(stream, Record::End);
    return stream;
}

QByteArray workbook(const WorkTable& table) {
    std::vector<Bytes> sheets;
    std::span<const Row> rest = table.rows();
    // Runs at least once, so a table without rows still gets a sheet with its heads. 70000 rows
    // make sheets of 65535 and 4465; only the first is in front.
    do {
        const std::size_t count = std::min(rest.size(), rowsPerSheet);
        sheets.push_back(sheetRecords(table.columns(), rest.first(count), sheets.empty()));
        rest = rest.subspan(count);
    } while (!rest.empty());

    // The inner call only measures. The offsets have a fixed width, so the second call gives
    // records of the same length with the right starts.
    Bytes stream = bookRecords(sheets, bookRecords(sheets, 0).size());
    for (const Bytes& sheet : sheets)
        stream.raw(sheet.data());
    return compoundFile("Workbook", stream.data());
}

void replaceFile(const std::filesystem::path& file, const QByteArray& bytes, table::FileSystem& files) {
    // Two workstations may export under one name at once: each fills a draft of its own.
    const std::filesystem::path draft =
        file.string() + "." + std::to_string(QRandomGenerator::system()->generate()) + ".tmp";
    try {
        const auto copy = files.open(draft, table::FileSystem::IfMissing::Create);
        copy->write(0, {bytes.data(), static_cast<std::size_t>(bytes.size())});
        // The draft is synced before it takes the name, so the earlier file gives way only to a
        // complete one.
        copy->sync();
        files.rename(draft, file);
    } catch (const table::Error& error) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        // The error names the file asked for, not the draft. A full disk keeps its kind; any other
        // table error becomes Io with advice on the folder.
        if (error.kind() == table::Error::Kind::Full)
            throw table::Error(error.kind(), file);
        throw table::Error(table::Error::Kind::Io, file, "compruebe que la carpeta existe y admite escritura");
    }
}

} // namespace

void writeSpreadsheet(const WorkTable& table, const std::filesystem::path& file, table::FileSystem& files) {
    // The workbook is built in memory before any draft is opened.
    replaceFile(file, workbook(table), files);
}

} // namespace quorvane::output
