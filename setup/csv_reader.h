#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace quorvane::setup {

/// Reads comma-separated UTF-8 as spreadsheets write it: with or without a byte-order mark, with either line ending,
/// a cell in double quotes when it holds a comma or a (doubled) quote. A row is one line. Failures are Refusals.
class CsvReader {
public:
    explicit CsvReader(QString file);

    /// The cells of the next line that is not blank, trimmed; nothing at the end.
    std::optional<QStringList> next();
    /// The line last read, from 1.
    int line() const { return linesRead_; }
    /// Refuses the file, naming the line last read.
    [[noreturn]] void refuse(const QString& reason) const;

private:
    QStringList cellsOf(const QString& line) const;

    QString file_;
    QByteArrayList lines_;
    int linesRead_ = 0;
};

} // namespace quorvane::setup
