/*
 * Turns a work table into the lines that a report prints. Field names are resolved to positions
 * once, and each row is then cut into cells in the order of the body's columns. Lines for totals
 * and sections are opened before the rows that they cover and are added up in place as those rows
 * pass.
 */
#include "output/body.h"

#include <optional>

namespace quorvane::output {
namespace {

using Positions = std::vector<std::size_t>;

Positions positionsOf(const QStringList& fields, const WorkTable& table) {
    Positions positions;
    for (const QString& field : fields)
        positions.push_back(table.indexOf(field));
    return positions;
}

QString joined(const Row& row, const Positions& positions) {
    QStringList parts;
    for (const std::size_t position : positions)
        parts << shown(row[position]);
    return parts.join(' ').simplified();
}

// A single field is handed on as it is, without passing through `numberIn`; several are added as
// numbers.
Value summed(const Row& row, const Positions& positions) {
    if (positions.size() == 1)
        return row[positions.front()];
    qint64 sum = 0;
    for (const std::size_t position : positions)
        sum += numberIn(row[position]);
    return sum;
}

// Takes the line's position, not a reference, because lines pushed later may move the earlier ones
// in memory.
void addUp(Body& body, std::size_t line, const Row& cells) {
    Row& sums = body.lines[line].cells;
    for (std::size_t i = body.labelCount; i < cells.size(); ++i) {
        if (body.columns[i].numeric)
            sums[i] = numberIn(sums[i]) + numberIn(cells[i]);
    }
}

// The new row has a cell for each column, so the columns must be complete before a band is opened.
std::size_t openBand(Body& body, Body::Kind kind, const QString& caption) {
    body.lines.push_back({kind, caption, Row(body.columns.size())});
    return body.lines.size() - 1;
}

} // namespace

Body bodyOf(const Layout& layout, const WorkTable& table) {
    Body body{.labelCount = layout.labels.size()};
    std::vector<Positions> sources;
    for (const auto* columns : {&layout.labels, &layout.columns}) {
        for (const PrintedColumn& column : *columns) {
            sources.push_back(positionsOf(column.fields, table));
            body.columns.push_back({column, table.columns()[sources.back().at(0)].type == Type::Number});
        }
    }

    const Positions sectionFields = positionsOf(layout.sectionBy, table);
    // An empty table gets no total, which leaves the body without lines.
    const bool sums = layout.totals == Totals::Summed && !table.rows().empty();
    if (sums)
        openBand(body, Body::Kind::Total, "Total");

    std::optional<std::size_t> section;
    for (const Row& row : table.rows()) {
        Row cells;
        for (std::size_t i = 0; i < sources.size(); ++i)
            cells.push_back(body.columns[i].numeric ? summed(row, sources[i]) : joined(row, sources[i]));

        // Here the table's first row is itself the total: its first cell becomes the caption, and
        // it opens no section.
        if (layout.totals == Totals::FirstRow && body.lines.empty()) {
            body.lines.push_back({Body::Kind::Total, shown(cells.front()), cells});
            continue;
        }
        const QString caption = joined(row, sectionFields);
        // A caption is compared with the latest section only, so rows in the order A, A, B give
        // two bands, but A, B, A gives three.
        if (!sectionFields.empty() && (!section || body.lines[*section].caption != caption))
            section = openBand(body, Body::Kind::Section, caption);
        if (sums)
            addUp(body, 0, cells);
        if (sums && section)
            addUp(body, *section, cells);
        body.lines.push_back({.cells = std::move(cells)});
    }
    return body;
}

} // namespace quorvane::output
