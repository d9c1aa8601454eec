/*
 * Loads the whole file at once, then decodes and splits one line per call of next(), counting
 * blank lines too so that a refusal names the line an editor shows.
 */
#include "setup/csv_reader.h"

#include "setup/refusal.h"

#include <QFile>
#include <QStringDecoder>

#include <utility>

namespace quorvane::setup {

CsvReader::CsvReader(QString file) : file_(std::move(file)) {
    QFile input(file_);
    if (!input.open(QIODevice::ReadOnly))
        throw Refusal("No se puede leer " + file_);
    lines_ = input.readAll().split('\n');
}

std::optional<QStringList> CsvReader::next() {
    while (linesRead_ < lines_.size()) {
        // A new decoder for each line carries nothing over, and Stateless makes a character cut
        // short at the end of the line an error.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8(lines_[linesRead_++]);
        if (utf8.hasError())
            refuse("el texto no está en UTF-8");
        if (!line.trimmed().isEmpty())
            return cellsOf(line);
    }
    return std::nullopt;
}

void CsvReader::refuse(const QString& reason) const {
    throw Refusal(file_, linesRead_, reason);
}

// A quote opens a quoted cell only where nothing but blanks precedes it, so 5" stays as typed. The
// line "a ""b"", c",d gives two cells: a "b", c and d.
QStringList CsvReader::cellsOf(const QString& line) const {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (quoted && QStringView(line).sliced(i).startsWith(u"\"\""))
            cell += line[i++];
        else if (line[i] == '"' && (quoted || cell.trimmed().isEmpty()))
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            cells << std::exchange(cell, {}).trimmed();
        else
            cell += line[i];
    }
    if (quoted)
        refuse("faltan las comillas de cierre");
    return cells << cell.trimmed();
}

} // namespace quorvane::setup
