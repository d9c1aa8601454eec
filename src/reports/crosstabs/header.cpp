/*
 * Turns a query and its generator into the texts that head a crosstab: a work table of one row,
 * and the lines of a printed page. Both take the chosen names from the top level down and prefix
 * places and offices by level. The table has a column for each possible choice, blank where
 * nothing was chosen, so its columns vary only with `byCause`.
 */
#include "reports/crosstabs/header.h"

#include "text/formats.h"

namespace quorvane::reports {
namespace {

using Three = std::array<const char*, 3>;

constexpr int labelWidth = 35;
constexpr std::array<Three, 4> placeFields{{{"RHMdpt", "rhmprv", "rhmdis"},
                                            {"LNMdpt1", "LNMprv1", "LNMdis1"},
                                            {"LNNVdpt2", "LNNVprv2", "LNNVdis2"},
                                            {"LiNVdpt3", "LiNVprv3", "LiNVdis3"}}};
constexpr Three placePrefixes{" DEPARTAMENTO ", " PROVINCIA ", " DISTRITO "};
constexpr Three officePrefixes{" DISA ", " RED ", " MICRORED "};
constexpr Three noPrefixes{"", "", ""};

struct Field {
    QString name;
    int width;
    QString value;
};

// The number of labels made so far picks the prefix, so names must start at the top level; a
// fourth name would make `at` throw.
QStringList prefixed(const QStringList& names, const Three& prefixes) {
    QStringList labels;
    for (const QString& name : names)
        labels << prefixes.at(labels.size()) + name;
    return labels;
}

void addLabels(std::vector<Field>& labels, const Three& fields, const Three& prefixes, const QStringList& names) {
    const QStringList values = prefixed(names, prefixes);
    // Three labels whatever was chosen: `value` gives an empty text for a level past the end of
    // the list.
    for (int level = 0; level < 3; ++level)
        labels.push_back({fields[level], labelWidth, values.value(level).left(labelWidth)});
}

QString rangofecha(const Period& period) {
    return "Desde:" + text::formatDate(period.first()) + " Hasta:" + text::formatDate(period.last());
}

} // namespace

output::WorkTable cabecera(const Generator& generator, const Query& query, const QString& disaName) {
    std::vector<Field> labels;
    // The first entry of `placeFields` is selector 1. An unset `placeSelector` equals no number,
    // so all four blocks then stay blank.
    for (int selector = 1; const Three& fields : placeFields)
        addLabels(labels, fields, placePrefixes, selector++ == query.placeSelector ? query.place.names : QStringList());
    addLabels(labels, {"DISA", "RED", "MICRORED"}, officePrefixes, query.office.names);
    QString scope;
    // The last filled label wins, so the scope is the lowest office level chosen, or failing that
    // the lowest place level. This must come before the cause labels are added, or a cause would
    // end up as the scope.
    for (const Field& label : labels) {
        if (!label.value.isEmpty())
            scope = label.value.trimmed();
    }
    if (generator.byCause)
        addLabels(labels, {"vcap", "vgru", "vcat"}, noPrefixes, query.cause.names);
    QString filter;
    // Empty labels add their ": " too, so a choice keeps its position among 15 parts, or 18 with
    // the cause.
    for (const Field& label : labels)
        filter += ": " + label.value.trimmed();

    const Variable& rows = generator.variable(query.valuefilas);
    const QString titulo1 =
        rows.caption + (rows.reading == Reading::Month ? " del año " + QString::number(query.rowYear) : "");
    const QString titulo2 = generator.variable(query.valuecolumnas).captionAsColumn();
    const QString byPlace =
        query.placeSelector ? "  segun lugar de " + generator.place(*query.placeSelector)->caption : "";

    // Row variable 3 against column variable 12 gives the `codrep` "REP3X12Y".
    std::vector<Field> fields{
        {"rangofecha", 40, rangofecha(query.period)},
        {"Titrepo", 200, titulo2.trimmed() + byPlace + " y " + titulo1.trimmed()},
        {"Titcolumn", 100, titulo2},
        {"codrep", 10, QString("REP%1X%2Y").arg(query.valuefilas).arg(query.valuecolumnas)},
        {"trango", 40, titulo1},
        {"TAMBITO", 200, scope},
        {"lugar", 30, disaName},
        {"filtro", 254, filter},
    };
    fields.insert(fields.end(), labels.begin(), labels.end());

    std::vector<output::Column> columns;
    output::Row row;
    for (const Field& field : fields) {
        columns.push_back({field.name, output::Type::Text, field.width});
        row.emplace_back(field.value);
    }
    output::WorkTable cabrep(columns);
    cabrep.append(row);
    return cabrep;
}

QStringList scopeLines(const Generator& generator, const Query& query) {
    QStringList lines;
    // A place may have names only when `placeSelector` is set to a selector of this generator.
    if (!query.place.names.isEmpty())
        lines << generator.place(*query.placeSelector)->caption + ":" +
                     prefixed(query.place.names, placePrefixes).join(',');
    if (!query.office.names.isEmpty())
        lines << "Digitado en:" + prefixed(query.office.names, officePrefixes).join(',');
    // Tested before the cause and the period are added, so a run restricted only by cause still
    // reads as national.
    if (lines.isEmpty())
        lines << "Ámbito: Nacional";
    if (!query.cause.names.isEmpty())
        lines << "Causa básica: " + query.cause.names.join(" / ");
    return lines << generator.dateCaption + ": " + query.period.glo_crangfecha();
}

} // namespace quorvane::reports
