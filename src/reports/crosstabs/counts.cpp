/*
 * Counts the register's records into a grid of row and column classes. count builds both
 * classifiers, takes a zeroed grid from their classes, then visits the records once and drops
 * those that the Restriction refuses. What the rows leave over, and the collapse to one chosen
 * cause, are worked out from the finished grid. One CauseLinks serves the classifiers and the
 * Restriction, so a cause is followed once in the whole run.
 */
#include "reports/crosstabs/counts.h"

#include "reports/counted.h"

#include <numeric>

namespace quorvane::reports {
namespace {

/// The period, the place, the office and the cause that a record must have.
class Restriction {
public:
    // causes_ stays null when no cause was chosen, which spares admits the lookup. A placeSelector
    // must name a place of the generator, because the pointer found is dereferenced.
    Restriction(const Generator& generator, const Query& query, CauseLinks* causes)
        : records_(*generator.records), period_(query.period), causes_(query.cause.codes.isEmpty() ? nullptr : causes),
          place_(query.placeSelector ? generator.place(*query.placeSelector)->fields : PlaceColumns(),
                 query.place.codes),
          office_({records_.table.coddisa, records_.table.codred, records_.table.codmicred}, query.office.codes),
          cause_({site::cie10::catcie10.cod_cap, site::cie10::catcie10.cod_grupo, site::cie10::catcie10.cod_cat},
                 query.cause.codes) {}

    bool admits(const table::RowView& record) const {
        // The cause comes last, so records already refused need no walk through the cause tables.
        return place_.holds(record) && office_.holds(record) && period_.holds(record.date(records_.eventDate)) &&
               (!causes_ || cause_.holds(causes_->of(record).entry));
    }

private:
    const site::Register& records_;
    Period period_;
    CauseLinks* causes_;
    PlaceFilter place_;
    PlaceFilter office_;
    PlaceFilter cause_;
};

Counts emptyCounts(const Classifier& rows, const Variable& rowVariable, const Classifier& columns) {
    const std::vector<qint64> zeros(columns.classes().size());
    Counts counts{.columns = columns.classes(), .all = {"Total", zeros}};
    // Rows of intervals get the unit after their bounds, as in "10 hasta 14 Años".
    for (const Class& row : rows.classes())
        counts.rows.push_back({rowVariable.source.label ? row.name.trimmed() : row.name + rowVariable.unit, zeros});
    return counts;
}

/// The deaths that the class rows leave of the total.
Counts::Line noregistrados(const Counts& counts) {
    std::vector<qint64> rest = counts.all.cells;
    // Subtracts column by column: 10 deaths in all, with rows of 4 and 3, leave 3.
    for (const Counts::Line& row : counts.rows)
        std::ranges::transform(rest, row.cells, rest.begin(), std::minus());
    return {"Dato no registrado en el formato", rest};
}

/// Under one chapter, a row for every chapter would say nothing that the total does not: the total takes their place.
void collapseToChosenCause(Counts& counts, const Query& query) {
    counts.all.label = query.cause.names.back();
    counts.rows.clear();
    std::ranges::fill(counts.notRecorded->cells, 0);
}

} // namespace

qint64 Counts::Line::total() const {
    return std::accumulate(cells.begin(), cells.end(), qint64{0});
}

Counts count(const site::Site& site, const Generator& generator, const Query& query) {
    const Variable& rowVariable = generator.variable(query.valuefilas);
    const Variable& columnVariable = generator.variable(query.valuecolumnas);
    const auto causes = generator.byCause ? std::make_unique<CauseLinks>(site) : nullptr;
    Classifier rows(site, rowVariable, query.rowYear, causes.get());
    Classifier columns(site, columnVariable, query.columnYear, causes.get());
    // Checked before the register is read: 40 classes pass, 41 throw.
    if (columns.classes().size() > mostColumnClasses)
        throw table::Error(table::Error::Kind::Mismatch, site.crutadata() / columnVariable.source.table->file(),
                           "tiene más de " + std::to_string(mostColumnClasses) + " clases, y no caben en las columnas");

    Counts counts = emptyCounts(rows, rowVariable, columns);
    const Restriction restriction(generator, query, causes.get());
    forEachCounted(site.open(generator.records->table), [&](const table::RowView& record) {
        if (!restriction.admits(record))
            return;
        const std::vector<std::size_t>& recordRows = rows.classesOf(record);
        // A record in two columns and three rows adds 1 to two cells of the total line and to six
        // row cells. One without a column class is counted nowhere, not even in the total line.
        for (const std::size_t column : columns.classesOf(record)) {
            ++counts.all.cells[column];
            for (const std::size_t row : recordRows)
                ++counts.rows[row].cells[column];
        }
    });

    // This must come before the collapse below, which clears the rows subtracted here and writes
    // to notRecorded.
    if (generator.ofDeaths())
        counts.notRecorded = noregistrados(counts);
    if (rowVariable.reading == Reading::Chapter && !query.cause.codes.isEmpty())
        collapseToChosenCause(counts, query);
    return counts;
}

} // namespace quorvane::reports
