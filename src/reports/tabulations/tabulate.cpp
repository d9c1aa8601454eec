/*
 * Turns one report request into a finished table. A plan is worked out, the deaths are read once,
 * and each admitted one is added to the row that a `RowFinder` picks for it. The rows then become
 * a work table in the plan's column order, which is written to the data directory before the
 * result is returned. The whole table and the printed one come from the same counted rows, so they
 * agree without a second pass.
 */
#include "reports/tabulations/tabulate.h"

#include "reports/counted.h"
#include "reports/tabulations/presentation.h"
#include "reports/tabulations/row_finders.h"
#include "reports/work_file.h"

#include <algorithm>

namespace quorvane::reports {
namespace {

using site::defunciones;

/// The answers "1" to "4" name a pregnancy, a birth or the time after it.
bool isMaternal(const table::RowView& death) {
    const char answer = death.raw(defunciones.mm81duran).front();
    return answer >= '1' && answer <= '4';
}

/// Neither abroad ("00") nor left unspecified ("99") at any level.
bool isSpecified(const table::RowView& death, const PlaceColumns& place) {
    // Just the department is tested for blank and "00", while "99" rules a death out at each
    // level: "15", "01", "99" is refused and "15", "", "" passes.
    const std::string_view department = death.text(place[0]);
    return !department.empty() && department != "00" &&
           std::ranges::none_of(place, [&](const table::Column& level) { return death.text(level) == "99"; });
}

// The place tested here is the one that makes the rows, which need not be the one that the
// selector filters by.
bool admits(const Plan& plan, const table::RowView& death, const PlaceColumns& basis) {
    return (!plan.onlyMaternal || isMaternal(death)) && (!plan.onlySpecifiedPlaces || isSpecified(death, basis));
}

std::unique_ptr<RowFinder> rowFinderFor(const site::Site& site, const Plan& plan, const Variant& variant) {
    const std::size_t counts = plan.counter.columns.size();
    if (plan.rowList)
        return std::make_unique<CauseRowFinder>(site, *plan.rowList, counts);
    const Naming naming = variant.perDistrict() ? Naming::FromDistrict : Naming::EachLevel;
    return std::make_unique<DistrictRowFinder>(site, variant.groupedBy.columns, naming, counts);
}

void countDeaths(const site::Site& site, const Plan& plan, const Request& request, RowFinder& rows) {
    const PlaceFilter place(request.variant.filteredBy.columns, request.place.codes);
    const Period period = request.takesYear() ? Period::calendarYear(request.year) : request.period;
    forEachCounted(site.open(defunciones), [&](const table::RowView& death) {
        if (!place.holds(death) || !period.holds(death.date(defunciones.lf56fecha)) ||
            !admits(plan, death, request.variant.groupedBy.columns))
            return;
        RowFinder::Line* line = rows.find(death);
        if (!line)
            return;
        // The death is one of the run's even where this form has no column for it, so the preview, its print and the
        // spreadsheet of one run hold the same rows and find or miss the same deaths.
        ++line->deaths;
        // A death without sex or age can raise `deaths` and leave the counts alone, which still
        // keeps its row among those with deaths.
        if (!plan.countsOnlyStatedSexAndAge || !lacksSexOrAge(death))
            plan.counter.count(death, line->counts);
    });
}

enum class Rows { All, WithDeaths };

output::WorkTable workTableOf(const Plan& plan, const RowFinder& rows, Rows wanted) {
    const Columns filled = joined({rows.labelColumns(), plan.counter.columns});
    std::vector<std::size_t> sources;
    // Positions refer to labels followed by counts, the order in which `cells` is joined below. A
    // column found in neither gets the position past the end: with 3 labels and 10 counts that is
    // 13, which is not below 13, so its cell stays blank.
    for (const output::Column& column : plan.columns)
        sources.push_back(std::ranges::find(filled, column.name, &output::Column::name) - filled.begin());

    output::WorkTable work(plan.columns);
    for (const auto& [key, line] : rows.lines()) {
        if (wanted == Rows::WithDeaths && line.deaths == 0)
            continue;
        output::Row cells = line.labels;
        cells.insert(cells.end(), line.counts.begin(), line.counts.end());
        output::Row row;
        for (const std::size_t source : sources)
            row.push_back(source < cells.size() ? cells[source] : output::Value());
        work.append(std::move(row));
    }
    return work;
}

// The key columns must be among the plan's columns, since the schema looks them up by name.
WorkFile workFileOf(const Plan& plan) {
    if (plan.rowList)
        return {.name = "Lista667", .tag = plan.rowList->key.toStdString(), .key = {plan.rowList->key}};
    return {.name = "tempdist", .tag = "codigo", .key = {"dpto", "prov", "dist"}};
}

} // namespace

Tabulated tabulate(const site::Site& site, const Request& request) {
    const Plan plan = planOf(request.tabulation, request.form());
    const std::unique_ptr<RowFinder> rows = rowFinderFor(site, plan, request.variant);
    countDeaths(site, plan, request, *rows);

    // Written even when no death was found; a throw here ends the run with no result.
    const output::WorkTable whole = workTableOf(plan, *rows, Rows::All);
    leaveBehind(whole, workFileOf(plan), site.crutadata());

    // The message follows the rows to print, even for a spreadsheet. Where empty rows are not
    // hidden, it can appear just when there are no rows at all, not when the counts are zero.
    const output::WorkTable printed = plan.hidesEmptyRows ? workTableOf(plan, *rows, Rows::WithDeaths) : whole;
    return {.nothingFound = printed.rows().empty() ? plan.nothingFound : QString(),
            .table = request.delivery == Delivery::Preview ? printed : whole,
            .layout = layoutOf(plan),
            .headingLines = headingLinesOf(plan, request),
            .fileName = fileNameOf(plan, request)};
}

} // namespace quorvane::reports
