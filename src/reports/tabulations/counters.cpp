/*
 * Defines the counters by site of occurrence, by month and by certification, with helpers that
 * build, join and total columns. In a counter, position links the function to the columns: entry i
 * of the counts belongs to column i. The printed columns name their fields instead, so they can
 * leave out a counted column or, as in withTotal(), sum several.
 */
#include "reports/tabulations/counters.h"

#include "site/tables/deaths.h"
#include "text/formats.h"

namespace quorvane::reports {
namespace {

using site::defunciones;

struct SiteOfOccurrence {
    std::string_view codes; ///< of lf57codsit
    const char* column;
    const char* head;
};

constexpr SiteOfOccurrence sites[] = {
    {"1", "E_EstSalud", "Establecimiento de salud"},
    {"2", "E_Domicili", "Domicilio"},
    {"3", "E_Ctrabajo", "Centro de trabajo"},
    {"4", "E_Vpublica", "Vía pública"},
    {"5", "E_otro", "Otro"},
    {"9 ", "E_ignor", "Ignorado"},
};

constexpr const char* monthHeads[] = {"Sin fecha", "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                      "Jul",       "Ago", "Sep", "Oct", "Nov", "Dic"};

void countSite(const table::RowView& death, std::span<qint64> counts) {
    // The code is searched for within codes, so the last site takes both "9" and a single blank. A
    // code found nowhere adds to no column.
    for (std::size_t i = 0; i < std::size(sites); ++i)
        counts[i] += sites[i].codes.find(death.raw(defunciones.lf57codsit)) != std::string_view::npos;
}

void countMonth(const table::RowView& death, std::span<qint64> counts) {
    // A missing date gives month 0, which has its own column in front, so the month itself is the
    // index: March adds to counts[3].
    ++counts[death.date(defunciones.lf56fecha).month];
}

void countCertification(const table::RowView& death, std::span<qint64> counts) {
    // Anything but "1", an empty value included, counts as not certified.
    ++counts[death.text(defunciones.cd61cocer) == "1" ? 0 : 1];
}

QString monthColumn(int month) {
    return "E_" + text::zeroPadded(month, 2);
}

} // namespace

output::Column countColumn(const QString& name) {
    return {name, output::Type::Number, 6};
}

Columns joined(std::initializer_list<Columns> lists) {
    Columns all;
    for (const Columns& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::vector<output::PrintedColumn> withTotal(std::vector<output::PrintedColumn> printed) {
    QStringList fields;
    // The fields are gathered before the total is inserted, so it does not include itself. A
    // column that sums several fields gives all of them.
    for (const output::PrintedColumn& column : printed)
        fields << column.fields;
    printed.insert(printed.begin(), {.head = "Total", .fields = fields});
    return printed;
}

Columns statedSiteColumns() {
    Columns columns = bySiteOfOccurrence().columns;
    // Drops E_ignor, which must therefore stay last in sites.
    columns.pop_back();
    return columns;
}

Counter bySiteOfOccurrence() {
    Columns columns;
    std::vector<output::PrintedColumn> printed;
    for (const SiteOfOccurrence& site : sites) {
        columns.push_back(countColumn(site.column));
        printed.push_back({.head = site.head, .fields = {site.column}, .group = "Sitio de ocurrencia"});
    }
    return {columns, countSite, withTotal(printed)};
}

Columns monthColumns() {
    Columns columns;
    for (int month = 1; month <= 12; ++month)
        columns.push_back(countColumn(monthColumn(month)));
    return columns;
}

Counter byMonth(bool printingUndated) {
    std::vector<output::PrintedColumn> printed;
    // When the undated deaths are not printed, they are missing from the printed total too, though
    // E_00 still counts them.
    for (int month = printingUndated ? 0 : 1; month <= 12; ++month)
        printed.push_back({.head = monthHeads[month], .fields = {monthColumn(month)}, .group = "Mes de la defunción"});
    return {joined({{countColumn(monthColumn(0))}, monthColumns()}), countMonth, withTotal(printed)};
}

Counter byCertification() {
    return {{countColumn("E_Ccerti"), {"E_Scerti", output::Type::Number, 5}},
            countCertification,
            withTotal({{.head = "Con certificación médica", .fields = {"E_Ccerti"}},
                       {.head = "Sin certificación médica", .fields = {"E_Scerti"}}})};
}

} // namespace quorvane::reports
