/*
 * Builds the plan of a tabulation in a given form: its rows, its counter and the columns of its
 * work table. `planOf` gets the plan from `ownPlanOf`, which hands over to one function for each
 * kind of tabulation, and then makes the changes that depend on the form alone. Those functions
 * mostly join lists of columns, and the form decides which columns for unstated values are there
 * and where they stand. Since the order of the columns is that of the spreadsheet, the joins must
 * keep their sequence.
 */
#include "reports/tabulations/plans.h"

#include "reports/tabulations/district_rows.h"

#include <stdexcept>

namespace quorvane::reports {
namespace {

// For the tabulations by district, which have no row list: their rows come from the deaths met, so
// a run without deaths has none.
constexpr auto noDistrict = "No se encontraron registros que cumplen con este criterio";
constexpr auto noCause = "No se encontraron registros que cumplen con los criterios seleccionados";

// An empty list adds nothing to a join, so callers can put this in the middle of one without a
// case of their own.
Columns unlessReduced(Form form, const Columns& columns) {
    return form == Form::Reduced ? Columns() : columns;
}

/// The district columns with others ahead of the last of them, `nomdist`.
Columns districtColumnsAround(const Columns& others) {
    Columns columns = districtColumns();
    // With others X and Y the order becomes `dpto`, `nomdpto`, `prov`, `nomprov`, `dist`, X, Y,
    // `nomdist`.
    columns.insert(columns.end() - 1, others.begin(), others.end());
    return columns;
}

// The caller's plan brings the names, the texts and any setting for empty results, which pass
// through untouched. The row list, counter, columns and `countsOnlyStatedSexAndAge` are set here,
// so a caller's values for them would be lost.
Plan causesByAgeAndSex(Form form, const RowList& rows, Plan plan) {
    plan.rowList = rows;
    plan.counter = byAgeAndSex();
    plan.columns = joined({rows.columns, unlessReduced(form, unstatedColumns()), ageSexColumns()});
    // Goes with the line above: the reduced form has no unstated columns, so those deaths must add
    // to no column. Change both together.
    plan.countsOnlyStatedSexAndAge = form == Form::Reduced;
    return plan;
}

Plan sitesOfOccurrence(Form form) {
    RowList rows = chapterRows();
    // The index relies on `chapterRows` keeping `ROMANO` as its second column.
    rows.columns[1].name = "romano"; // This one spreadsheet heads it in lower case.
    // By office, the unstated columns come before the sites. The other forms begin with the sites,
    // and the reduced one also drops `totindet`. `E_ignor` closes the row in every form.
    const Columns counts = form == Form::ByOffice
                               ? joined({unstatedColumns(), statedSiteColumns()})
                               : joined({statedSiteColumns(), unlessReduced(form, {countColumn("totindet")})});
    return {.layout = "_de_red10",
            .title = "Defunciones registradas por sitio de ocurrencia, según capítulos de enfermedades",
            .filePrefix = "Re_PorSitOcuCapit_",
            .rowList = rows,
            .counter = bySiteOfOccurrence(),
            .columns = joined({rows.columns, counts, {countColumn("E_ignor")}})};
}

Plan maternalByDiagnosis(Form form) {
    const RowList rows = maternalCategoryRows();
    const Columns unfilled{countColumn("totindet"), countColumn("E_IGNORAM"), countColumn("E_IGNORAH")};
    // By office, the unstated columns lead and there is no separate `E_IGNORA` at the end. The
    // reduced form leaves out the three of `unfilled` but keeps `E_IGNORA`.
    const Columns counts =
        form == Form::ByOffice
            ? joined({unstatedColumns(), maternalAgeColumns()})
            : joined({maternalAgeColumns(), unlessReduced(form, unfilled), {countColumn("E_IGNORA")}});
    return {.layout = "_de_red12",
            .title = "Defunciones maternas por grupos de edad, según diagnóstico",
            .filePrefix = "Re_DefMatEdadDiag_",
            .rowList = rows,
            .counter = byMaternalAge(),
            .columns = joined({rows.columns, counts})};
}

// `onlyMaternal` is needed because there is no row list here to turn other deaths away. In
// `maternalByDiagnosis` the list does that itself, by giving no key to a cause that does not begin
// with "O".
Plan maternalByCertification(Form form) {
    const Counter counter = byCertification();
    // Every form keeps the deaths of an unspecified place: the spreadsheet has the columns that count them.
    const Columns leading = form == Form::ByOffice
                                ? districtColumnsAround(unstatedColumns())
                                : joined({districtColumns(), unlessReduced(form, unstatedColumns())});
    return {.layout = "_de_red14",
            .title = "Defunciones maternas por tipo de certificación",
            .filePrefix = "Re_MatTipCert_LInsc_",
            .counter = counter,
            .columns = joined({leading, counter.columns}),
            .onlyMaternal = true,
            .nothingFound = noDistrict};
}

Plan months(Form form) {
    // Only a range of dates can hold deaths without a date; a calendar year never does.
    const bool undated = form == Form::PerDistrict;
    // The same flag sets up the counter and picks the columns below. If they differed, the columns
    // would no longer fit what is counted.
    const Counter counter = byMonth(undated);
    return {.layout = "_DE_Reame",
            .title = "Defunciones registradas por año y meses",
            .filePrefix = "Re_DefAnoMes_LInsc_",
            .counter = counter,
            .columns = joined({districtColumns(), unlessReduced(form, unstatedColumns()),
                               undated ? counter.columns : monthColumns()}),
            .nothingFound = noDistrict};
}

// The unstated columns stand the other way round from `maternalByCertification`: after all six
// district columns by office, ahead of `nomdist` otherwise. Only the form by office keeps deaths
// of an unspecified place.
Plan districts(Form form) {
    const Columns leading = form == Form::ByOffice ? joined({districtColumns(), unstatedColumns()})
                                                   : districtColumnsAround(unlessReduced(form, unstatedColumns()));
    return {.layout = "_De_ReD11",
            .title = "Defunciones registradas por grupos de edad y sexo",
            .filePrefix = "Re_DefSexoEdadLInsc_",
            .counter = byAgeAndSex(),
            .columns = joined({leading, ageSexColumns()}),
            .onlySpecifiedPlaces = form != Form::ByOffice,
            .countsOnlyStatedSexAndAge = form == Form::Reduced,
            .nothingFound = noDistrict};
}

Plan ownPlanOf(Tabulation tabulation, Form form) {
    const QString byAgeAndSexOf = "Defunciones registradas por grupos de edad y sexo, según ";
    switch (tabulation) {
    case Tabulation::List667:
        return causesByAgeAndSex(form, list667Rows(),
                                 {.layout = "_DE_RE667",
                                  .title = byAgeAndSexOf + "la lista 6/67 de la OPS",
                                  .filePrefix = "Re_LstOPSEdadSexo_"});
    case Tabulation::Chapters:
        return causesByAgeAndSex(form, chapterRows(),
                                 {.layout = "_de_red2",
                                  .title = byAgeAndSexOf + "capítulos de enfermedades",
                                  .filePrefix = "Re_PorCapitEdadSexo_"});
    case Tabulation::ExternalCauses:
        // The chapter limits both the rows read and the causes accepted. Empty rows are hidden in
        // the preview, but without a `nothingFound` text an empty result is still handed on.
        return causesByAgeAndSex(form, groupRows("20"),
                                 {.layout = "_de_red7",
                                  .title = byAgeAndSexOf + "grupos del capítulo XX (causas externas)",
                                  .filePrefix = "Re_PorCapXXEdadSexo_",
                                  .hidesEmptyRows = true});
    case Tabulation::Injuries:
        // Unlike the external causes, this preview shows the groups in which no death fell.
        return causesByAgeAndSex(form, groupRows("19"),
                                 {.layout = "_de_red5",
                                  .title = byAgeAndSexOf + "grupos del capítulo XIX (traumatismos)",
                                  .filePrefix = "Re_PorCapXIXEdadSexo_"});
    case Tabulation::Groups:
        // With empty rows hidden, a run whose deaths reach no group has nothing left to print,
        // hence the message.
        return causesByAgeAndSex(form, groupRows(),
                                 {.layout = "_de_red3b",
                                  .title = byAgeAndSexOf + "grupos de enfermedades",
                                  .filePrefix = "Re_SexEdaXGrupoCie10_",
                                  .hidesEmptyRows = true,
                                  .nothingFound = noCause});
    case Tabulation::Categories:
        return causesByAgeAndSex(form, categoryRows(),
                                 {.layout = "_de_red3c",
                                  .title = byAgeAndSexOf + "categorías de enfermedades",
                                  .filePrefix = "Re_SexEdaXCategCie10_",
                                  .hidesEmptyRows = true,
                                  .nothingFound = noCause});
    case Tabulation::SitesOfOccurrence:
        return sitesOfOccurrence(form);
    case Tabulation::MaternalByDiagnosis:
        return maternalByDiagnosis(form);
    case Tabulation::MaternalByCertification:
        return maternalByCertification(form);
    case Tabulation::Months:
        return months(form);
    case Tabulation::Districts:
        return districts(form);
    }
    // Every case returns, so only a value without a case of its own gets here.
    throw std::invalid_argument("no such tabulation");
}

} // namespace

// The changes for the form come last, so they override what the tabulation chose. Every layout
// name set above begins with an underscore, and a new one must too: "_de_red10" becomes
// "de_red10", but a name without it would lose its first letter.
Plan planOf(Tabulation tabulation, Form form) {
    Plan plan = ownPlanOf(tabulation, form);
    // The layouts of the offices' screen go by the same names without the leading underscore.
    if (form == Form::ByOffice)
        plan.layout.remove(0, 1);
    // These screens export whichever tabulation under one established name, so a later export replaces an earlier one.
    if (form == Form::ByOffice || form == Form::PerDistrict)
        plan.filePrefix = "Re_DefMatEdadDiag_";
    return plan;
}

} // namespace quorvane::reports
