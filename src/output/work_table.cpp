/*
 * Holds a run's rows in the shape of its columns and reads cells back as text or numbers. Rows
 * enter through `append`, which makes each as long as the column list, so a position from
 * `indexOf` is valid in every stored row.
 */
#include "output/work_table.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane::output {

WorkTable::WorkTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

void WorkTable::append(Row row) {
    if (row.size() > columns_.size())
        throw std::length_error("a row has more cells than its work table has columns");
    // The added cells are blank; the loop below turns those under a number column into 0.
    row.resize(columns_.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        // A text is cut whatever its column's type, so under a number column it stays a text,
        // which `numberIn` later reads as 0.
        if (auto* text = std::get_if<QString>(&row[i]))
            text->truncate(columns_[i].width);
        else if (columns_[i].type == Type::Number)
            row[i] = numberIn(row[i]);
    }
    rows_.push_back(std::move(row));
}

std::size_t WorkTable::indexOf(const QString& name) const {
    const auto found = std::ranges::find_if(
        columns_, [&](const Column& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (found == columns_.end())
        throw std::out_of_range("the work table has no column " + name.toStdString());
    return static_cast<std::size_t>(found - columns_.begin());
}

QString shown(const Value& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<qint64>(&value))
        return QString::number(*number);
    if (const auto* date = std::get_if<QDate>(&value))
        return date->toString("dd/MM/yyyy");
    return {};
}

qint64 numberIn(const Value& value) {
    const auto* number = std::get_if<qint64>(&value);
    return number ? *number : 0;
}

} // namespace quorvane::output
