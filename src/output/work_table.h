#pragma once

#include "table/column.h"

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

namespace quorvane::output {

/// One cell: nothing, a text, a whole number or a date.
using Value = std::variant<std::monostate, QString, qint64, QDate>;
using Row = std::vector<Value>;

using table::Type;

struct Column {
    QString name;
    Type type = Type::Text;
    /// Characters of a text, digits of a number.
    int width = 8;
};

/// The result of one run, held in that run's own memory: what a layout prints and a spreadsheet copies.
class WorkTable {
public:
    WorkTable() = default;
    explicit WorkTable(std::vector<Column> columns);

    /// Adds a row. Texts are cut to their columns' widths; cells left out at the end are blank, or 0 for a number.
    void append(Row row);

    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }

    /// The position of a column, named without regard to case. Throws `std::out_of_range` when there is none.
    std::size_t indexOf(const QString& name) const;
    const Value& at(std::size_t row, const QString& name) const { return rows_.at(row)[indexOf(name)]; }

private:
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

/// A cell as people read it: a text as it stands, a number in digits, a date as day/month/year.
QString shown(const Value& value);

/// The number in a cell; 0 for any other kind of cell.
qint64 numberIn(const Value& value);

} // namespace quorvane::output
