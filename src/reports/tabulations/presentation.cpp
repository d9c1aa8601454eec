/*
 * Turns a plan and a request into what surrounds the counts: the printed layout, the heading lines
 * and the name of the spreadsheet. A plan without a row list has districts for rows, which changes
 * both the labels and the headings. Whether the run takes a year or a period decides which dates
 * are shown.
 */
#include "reports/tabulations/presentation.h"

namespace quorvane::reports {
namespace {

QString placeLine(const Request& request) {
    constexpr int nameWidth = 25;
    QStringList names; // cNomDisa, cNomRed and cNomMred, as far as they are chosen
    // Trimmed after the cut, so a name cut just behind a blank does not end in one.
    for (const QString& name : request.place.names)
        names << name.left(nameWidth).trimmed();
    const QString everywhere = request.variant.byOffice() ? "Todas" : "Nacional";
    return request.variant.filteredBy.subject + ": " + (names.empty() ? everywhere : names.join(" / "));
}

/// The year or years whose months were counted.
QString yearsOf(const Request& request) {
    if (request.takesYear())
        return QString::number(request.year);
    const QDate first = request.period.first();
    const QDate last = request.period.last();
    // The end is tested first: a period without one gives "sin fecha" even if it has a beginning.
    // November 2023 to February 2024 gives "2023 a 2024".
    if (!last.isValid())
        return "sin fecha";
    if (!first.isValid())
        return QString("hasta %1").arg(last.year());
    return first.year() == last.year() ? QString::number(last.year())
                                       : QString("%1 a %2").arg(first.year()).arg(last.year());
}

/// An empty date gives "0_0_0".
QString inFileName(QDate date) {
    return QString("%1_%2_%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace

output::Layout layoutOf(const Plan& plan) {
    output::Layout layout{
        .name = plan.layout, .title = plan.title, .columns = plan.counter.printed, .note = plan.counter.legend};
    if (plan.rowList) {
        layout.labels = plan.rowList->labels;
        layout.sectionBy = plan.rowList->sectionBy;
    } else {
        layout.labels = {{.head = "Ubigeo", .fields = {"dpto", "prov", "dist"}},
                         {.head = "Provincia", .fields = {"nomprov"}},
                         {.head = "Distrito", .fields = {"nomdist"}}};
        // The department heads the section, so the labels above leave out its name.
        layout.sectionBy = QStringList{"dpto", "nomdpto"};
    }
    return layout;
}

QStringList headingLinesOf(const Plan& plan, const Request& request) {
    QStringList lines;
    if (!plan.rowList)
        lines << request.variant.groupedBy.title;
    lines << placeLine(request);
    if (request.tabulation == Tabulation::Months)
        lines << "      Año: " + yearsOf(request);
    // A run that takes a year does not read the period, so the period is not printed.
    if (!request.takesYear())
        lines << deathPeriodLine(request.period);
    return lines;
}

QString deathPeriodLine(const Period& period) {
    return "Fecha de defunción: " + period.glo_crangfecha();
}

QString fileNameOf(const Plan& plan, const Request& request) {
    // Outside the offices' screens the year alone ends the name, as in "Re_DefAnoMes_LInsc_2024".
    if (request.takesYear() && !request.variant.byOffice())
        return plan.filePrefix + QString::number(request.year);
    return plan.filePrefix + inFileName(request.period.first()) + "_Al_" + inFileName(request.period.last());
}

} // namespace quorvane::reports
