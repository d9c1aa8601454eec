#include "setup/catalog_file.h"

#include "setup/csv_reader.h"
#include "site/tables.h"
#include "text/text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace quorvane::setup {
namespace {

using table::Column;

std::vector<Column> keyColumnsOf(const table::Schema& schema) {
    std::vector<Column> columns;
    for (const table::Tag& tag : schema.tags())
        for (const auto& part : tag.key().parts())
            columns.push_back(part.column);
    return columns;
}

// Tags by which several rows are read together: the networks of a DISA, the relations and linkages of a cause, and the
// titles, which two codes may share. Every other tag finds one row by its key, and a second row of the same key
// would be found instead, or never.
bool takesRepeats(const table::Schema& schema, const table::Tag& tag) {
    const std::pair<const table::Schema*, const table::Tag*> repeating[] = {
        {&site::kutarede, &site::kutarede.byDisa},
        {&site::catcie10, &site::catcie10.byDescription},
        {&site::ocupacion, &site::ocupacion.byDescription},
        {&site::tabla_d, &site::tabla_d.byCode},
        {&site::tabla_e, &site::tabla_e.byCode},
    };
    return std::ranges::any_of(repeating,
                               [&](const auto& each) { return each.first == &schema && *each.second == tag; });
}

/// Remembers on which line each key of a table was first seen.
class KeysSeen {
public:
    explicit KeysSeen(const table::Schema& schema) {
        for (const table::Tag& tag : schema.tags())
            if (!takesRepeats(schema, tag))
                lines_.emplace_back(tag, std::map<std::string, int>{});
    }

    /// Refuses the row when a row before it has one of its keys.
    void add(const table::Row& row, const CsvReader& csv) {
        for (auto& [tag, lines] : lines_)
            if (const auto [first, added] = lines.emplace(tag.key().of(row), csv.line()); !added)
                csv.refuse(QString("%1 %2 en la línea %3")
                               .arg(keyOf(tag, row), tag.key().parts().size() == 1 ? "ya está" : "ya están")
                               .arg(first->second));
    }

private:
    /// As in `dstcdpto "01", dstcprov "01", dstcdist "01"`.
    static QString keyOf(const table::Tag& tag, const table::Row& row) {
        QStringList parts;
        for (const auto& part : tag.key().parts())
            parts
                << QString("%1 \"%2\"").arg(text::fromStored(part.column.name()), text::of(row, part.column).trimmed());
        return parts.join(", ");
    }

    std::vector<std::pair<table::Tag, std::map<std::string, int>>> lines_;
};

bool among(const std::vector<Column>& columns, const Column& column) {
    return std::ranges::find(columns, column) != columns.end();
}

std::vector<Column> readHeader(CsvReader& csv, const table::Schema& schema) {
    const auto names = csv.next();
    if (!names)
        csv.refuse("falta la cabecera con los nombres de las columnas");
    std::vector<Column> columns;
    for (const QString& name : *names) {
        const auto column = schema.findColumn(text::toStored(name));
        if (!column)
            csv.refuse(QString("la tabla no tiene la columna \"%1\"").arg(name));
        if (among(columns, *column))
            csv.refuse(QString("la columna %1 está repetida").arg(name));
        columns.push_back(*column);
    }
    for (const Column& key : keyColumnsOf(schema))
        if (!among(columns, key))
            csv.refuse("falta la columna " + text::fromStored(key.name()));
    return columns;
}

/// What is wrong with the value; empty when nothing is.
QString faultOf(const QString& value, const Column& column, bool isKey) {
    const auto isDigit = [](QChar character) { return character >= '0' && character <= '9'; };
    if (!text::storable(value))
        return "tiene un carácter que no se puede guardar";
    if (column.type() != table::Type::Memo && std::cmp_greater(value.size(), column.width()))
        return QString("tiene más de %1 caracteres").arg(column.width());
    if (column.type() == table::Type::Number && !std::ranges::all_of(value, isDigit))
        return "no es un número entero";
    if (isKey && value.isEmpty())
        return "no puede quedar en blanco";
    // A spreadsheet drops the leading zero of "01", and no screen would then find the row.
    if (isKey && column.type() == table::Type::Text && column.width() == 2 && value.size() == 1)
        return "debe tener 2 caracteres";
    return {};
}

} // namespace

void appendCatalogFile(const QString& file, const table::Schema& schema, table::Batch& rows) {
    CsvReader csv(file);
    const std::vector<Column> columns = readHeader(csv, schema);
    const std::vector<Column> keys = keyColumnsOf(schema);
    KeysSeen seen(schema);
    while (const auto values = csv.next()) {
        if (values->size() != std::ssize(columns))
            csv.refuse(QString("hay %1 valores y la cabecera tiene %2").arg(values->size()).arg(columns.size()));
        table::Row row(schema);
        auto value = values->begin();
        for (const Column& column : columns) {
            if (const QString fault = faultOf(*value, column, among(keys, column)); !fault.isEmpty())
                csv.refuse(QString("%1 \"%2\" %3").arg(text::fromStored(column.name()), *value, fault));
            text::put(row, column, *value++);
        }
        seen.add(row, csv);
        rows.append(row);
    }
}

} // namespace quorvane::setup
