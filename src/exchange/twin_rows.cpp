#include "exchange/twin_rows.h"

namespace quorvane::exchange {
namespace {

std::string cell(const table::RowView& row, const table::Column& column) {
    return text::of(row, column).trimmed().toStdString();
}

/// "ROJAS QUISPE BETO, defunción del 03/05/2026, NºFicha 0123, estado E": what is on the certificate and in the lists.
std::string personOf(const site::Register& which, const table::RowView& row) {
    std::string person = which == site::births ? "madre " : "";
    for (const table::Column* column : {&which.firstSurname, &which.secondSurname, &which.givenNames})
        if (const std::string part = cell(row, *column); !part.empty())
            person.append(person.empty() || person.ends_with(' ') ? "" : " ").append(part);
    const QDate day = text::dateOf(row, which.eventDate);
    person.append(which == site::births ? ", nacimiento del " : ", defunción del ")
        .append(day.isValid() ? day.toString("dd/MM/yyyy").toStdString() : "(sin fecha)");
    if (const std::string serial = cell(row, which.serial); !serial.empty())
        person.append(", NºFicha ").append(serial);
    return person.append(", estado ").append(cell(row, which.table.estado));
}

} // namespace

std::string codesOf(const table::KeyExpression& key, std::string_view bytes) {
    std::string codes;
    for (const table::KeyExpression::Part& part : key.parts()) {
        codes.append(codes.empty() ? "" : ", ").append(part.column.name()).append(" ");
        codes.append(bytes.substr(0, part.width));
        bytes.remove_prefix(part.width);
    }
    return codes;
}

std::string describeTwins(const site::Register& which, const std::vector<TwinRows>& twins, std::size_t more) {
    std::string text;
    for (const TwinRows& twin : twins) {
        text.append(std::to_string(twin.count))
            .append(" filas son de un mismo registro (")
            .append(codesOf(which.byKey.key(), twin.key))
            .append("):\n");
        for (const table::Row& row : twin.rows)
            text.append("   ").append(personOf(which, row)).append("\n");
        if (twin.rows.size() < twin.count)
            text.append("   y ").append(std::to_string(twin.count - twin.rows.size())).append(" filas más\n");
    }
    if (more > 0)
        text.append("y ").append(std::to_string(more)).append(" registros más, cada uno en más de una fila\n");
    return text;
}

} // namespace quorvane::exchange
