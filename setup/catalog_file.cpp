#include "setup/catalog_file.h"

#include "setup/csv_reader.h"
#include "site/repeated_codes.h"
#include "text/text.h"

#include <algorithm>
#include <utility>

namespace quorvane::setup {
namespace {

using table::Column;

/// The columns that a row cannot do without: its code, and what each tag orders by.
std::vector<Column> keyColumnsOf(const site::Declaration& declared) {
    std::vector<Column> columns;
    for (const auto& part : declared.rowCode().parts())
        columns.push_back(part.column);
    for (const table::Tag& tag : declared.tags())
        for (const auto& part : tag.key().parts())
            columns.push_back(part.column);
    return columns;
}

/// A second row of one code would be found instead of the first, or never: a look-up takes one and a list shows both,
/// and every count that goes by the catalog counts its records twice.
void refuseRepeatedCode(site::RepeatedCodes& seen, const site::Declaration& declared, const table::Row& row,
                        const CsvReader& csv) {
    if (const auto first = seen.earlier(row, csv.line()))
        csv.refuse(QString("%1 %2 en la línea %3")
                       .arg(declared.codeOf(row), declared.rowCode().parts().size() == 1 ? "ya está" : "ya están")
                       .arg(*first));
}

bool among(const std::vector<Column>& columns, const Column& column) {
    return std::ranges::find(columns, column) != columns.end();
}

std::vector<Column> readHeader(CsvReader& csv, const site::Declaration& schema) {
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

void appendCatalogFile(const QString& file, const site::Declaration& schema, table::Batch& rows) {
    CsvReader csv(file);
    const std::vector<Column> columns = readHeader(csv, schema);
    const std::vector<Column> keys = keyColumnsOf(schema);
    site::RepeatedCodes seen(schema);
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
        refuseRepeatedCode(seen, schema, row, csv);
        rows.append(row);
    }
}

} // namespace quorvane::setup
