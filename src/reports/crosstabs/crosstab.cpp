#include "reports/crosstabs/crosstab.h"

#include "reports/crosstabs/counts.h"
#include "reports/crosstabs/header.h"
#include "reports/heading.h"

namespace quorvane::reports {
namespace {

using output::Type;

constexpr int longestLabel = 150;

QString nameOf(const Class& column) {
    return "c" + QString::number(column.record);
}

QString padded(qint64 count) {
    return QString::number(count).rightJustified(10);
}

output::WorkTable rep01Of(const Counts& counts, const Generator& generator, const Variable& columnVariable) {
    std::vector<output::Column> columns{{"rango", Type::Text, generator.byCause ? longestLabel : 35},
                                        {"total", Type::Text, 20}};
    output::Row titles{"TITULOS", ""};
    for (const Class& column : counts.columns) {
        columns.push_back({nameOf(column), Type::Text, 30});
        titles.emplace_back(column.name + " " + columnVariable.columnUnit.value_or(columnVariable.unit));
    }
    output::WorkTable rep01(columns);
    rep01.append(titles);

    const auto append = [&](const Counts::Line& line) {
        output::Row row{line.label, generator.ofDeaths() ? QString::number(line.total()) : padded(line.total())};
        for (const qint64 cell : line.cells)
            row.emplace_back(padded(cell));
        rep01.append(row);
    };
    append(counts.all);
    std::ranges::for_each(counts.rows, append);
    if (counts.notRecorded)
        rep01.append({counts.notRecorded->label, QString::number(counts.notRecorded->total())});
    return rep01;
}

output::WorkTable figuresOf(const Counts& counts) {
    std::vector<output::Column> columns{{"rango", Type::Text, longestLabel}, {"total", Type::Number}};
    for (const Class& column : counts.columns)
        columns.push_back({nameOf(column), Type::Number});
    output::WorkTable figures(columns);

    const auto append = [&](const Counts::Line& line) {
        output::Row row{line.label, line.total()};
        row.insert(row.end(), line.cells.begin(), line.cells.end());
        figures.append(row);
    };
    append(counts.all);
    std::ranges::for_each(counts.rows, append);
    if (counts.notRecorded)
        append(*counts.notRecorded);
    return figures;
}

/// The head over a variable's classes on paper. Classes named after their bounds carry the unit themselves.
QString headOf(const Variable& variable, const QString& caption, int year) {
    if (variable.reading == Reading::Month)
        return caption + " del año " + QString::number(year);
    return variable.source.label ? caption + variable.unit : caption;
}

output::Layout layoutOf(const Counts& counts, const Generator& generator, const Query& query, const QString& title) {
    const Variable& rows = generator.variable(query.valuefilas);
    const Variable& columns = generator.variable(query.valuecolumnas);
    output::Layout layout{
        .name = generator.layoutPrefix + "_" + QString::number(columns.number),
        .title = generator.subject + ": " + title,
        .labels = {{.head = headOf(rows, rows.caption, query.rowYear), .fields = {"rango"}, .wrapAt = 45}},
        .columns = {{"Total", {"total"}}},
        .totals = output::Totals::FirstRow};
    const QString group = headOf(columns, columns.captionAsColumn(), query.columnYear);
    for (const Class& column : counts.columns)
        layout.columns.push_back(
            {columns.source.label ? column.name.trimmed() : column.name + columns.unit, {nameOf(column)}, group});
    return layout;
}

} // namespace

Crosstab crosstabOf(const site::Site& site, const Generator& generator, const Query& query) {
    const Counts counts = count(site, generator, query);
    const output::WorkTable cabrep = cabecera(generator, query, site.identity().glo_cnombredisa);
    return {cabrep, rep01Of(counts, generator, generator.variable(query.valuecolumnas)),
            reportOf(site, layoutOf(counts, generator, query, output::shown(cabrep.at(0, "Titrepo"))),
                     scopeLines(generator, query), figuresOf(counts))};
}

} // namespace quorvane::reports
