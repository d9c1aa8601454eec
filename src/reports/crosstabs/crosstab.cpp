/*
 * Runs the count and shapes its figures as texts for the grid, as numbers for paper, and as the
 * layout that prints them. crosstabOf counts first and builds cabrep next, since layoutOf takes
 * its title, row heading and note from there. The tables and the layout agree on column names
 * through nameOf. Both tables put the line of all records before the class rows, and the layout
 * relies on that by taking the first row as totals.
 */
#include "reports/crosstabs/crosstab.h"

#include "reports/crosstabs/counts.h"
#include "reports/crosstabs/header.h"
#include "reports/heading.h"

namespace quorvane::reports {
namespace {

using output::Type;

constexpr int longestLabel = 150;

// Built from the record number and not the label, so two classes with the same label still get
// separate columns.
QString nameOf(const Class& column) {
    return "c" + QString::number(column.record);
}

// Blanks in front fill up to 10 characters, so 42 gets eight of them; a longer number is left
// whole.
QString padded(qint64 count) {
    return QString::number(count).rightJustified(10);
}

output::WorkTable rep01Of(const Counts& counts, const Generator& generator, const Variable& columnVariable) {
    std::vector<output::Column> columns{{"rango", Type::Text, generator.byCause ? longestLabel : 35},
                                        {"total", Type::Text, 20}};
    output::Row titles{"TITULOS", ""};
    // An empty columnUnit is not the same as none: it leaves the title without a unit, while with
    // none the variable's unit is used.
    for (const Class& column : counts.columns) {
        columns.push_back({nameOf(column), Type::Text, 30});
        titles.emplace_back(column.name + " " + columnVariable.columnUnit.value_or(columnVariable.unit));
    }
    output::WorkTable rep01(columns);
    rep01.append(titles);

    const auto append = [&](const Counts::Line& line) {
        // Only the total differs by register: plain for deaths, padded otherwise. The cells are
        // padded for both.
        output::Row row{line.label, generator.ofDeaths() ? QString::number(line.total()) : padded(line.total())};
        for (const qint64 cell : line.cells)
            row.emplace_back(padded(cell));
        rep01.append(row);
    };
    append(counts.all);
    std::ranges::for_each(counts.rows, append);
    // This row carries its label and total alone, whereas figuresOf gives its cells too.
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

// Bounds 10 and 14 give "10-14"; equal bounds of 40 give "40".
QString boundsOf(const Class& interval) {
    const QString lower = QString::number(interval.lowerBound);
    return interval.lowerBound == interval.upperBound ? lower : lower + "-" + QString::number(interval.upperBound);
}

/// On paper the classes' heads are narrow, so a unit or a year stands once, in the head over them all.
std::vector<output::PrintedColumn> printedColumns(const Counts& counts, const Variable& variable, int year) {
    // A source without a label column is one of intervals. Its heads show bare bounds, so the unit
    // moves to the common head, as in "Peso al nacer del nacido vivo (Gramos)" when no other
    // caption is set for columns.
    const bool intervals = !variable.source.label;
    QString group = variable.captionAsColumn();
    if (intervals)
        group += " (" + variable.unit.trimmed() + ")";
    else if (variable.reading == Reading::Month)
        group += " del año " + QString::number(year);

    // The total gets no group, so it stands outside the common head.
    std::vector<output::PrintedColumn> columns{{"Total", {"total"}}};
    for (const Class& column : counts.columns)
        columns.push_back({intervals ? boundsOf(column) : column.name.trimmed(), {nameOf(column)}, group});
    return columns;
}

output::Layout layoutOf(const Counts& counts, const Generator& generator, const Query& query,
                        const output::WorkTable& cabrep) {
    const auto header = [&](const char* field) { return output::shown(cabrep.at(0, field)); };
    const Variable& rows = generator.variable(query.valuefilas);
    // Interval rows already carry the unit in their labels, so the note adds it only for the
    // others.
    const QString yunidaddemedida = rows.source.label ? rows.unit.trimmed() : "";
    // The name joins the prefix and the column variable's number: variable 7 of births gives
    // RE_1_7.
    return {.name = generator.layoutPrefix + "_" + QString::number(query.valuecolumnas),
            .title = generator.subject + ": " + header("Titrepo"),
            .labels = {{.head = header("trango"), .fields = {"rango"}, .wrapAt = 45}},
            .columns = printedColumns(counts, generator.variable(query.valuecolumnas), query.columnYear),
            .totals = output::Totals::FirstRow,
            .note = "Consulta " + header("codrep") + yunidaddemedida + "."};
}

} // namespace

Crosstab crosstabOf(const site::Site& site, const Generator& generator, const Query& query) {
    const Counts counts = count(site, generator, query);
    const output::WorkTable cabrep = cabecera(generator, query, site.identity().glo_cnombredisa);
    return {
        cabrep, rep01Of(counts, generator, generator.variable(query.valuecolumnas)),
        reportOf(site, layoutOf(counts, generator, query, cabrep), scopeLines(generator, query), figuresOf(counts))};
}

} // namespace quorvane::reports
