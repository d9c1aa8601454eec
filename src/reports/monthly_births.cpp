/*
 * Counts one year's births by month and by facility or district, and turns the counts into a
 * report. `tally` groups the births by the codes of the chosen basis; facility codes are then
 * regrouped under the place of each facility, while district codes need only names. Each line must
 * have its labels before `tempdistOf` runs, as it writes them ahead of the twelve counts. The
 * table and the layout must agree on the field names.
 */
#include "reports/monthly_births.h"

#include "catalogs/places.h"
#include "reports/counted.h"
#include "reports/heading.h"
#include "reports/work_file.h"

namespace quorvane::reports {
namespace {

using output::Type;
using site::kutaestab;
using site::nacidviv;

using Months = std::array<qint64, 12>;

// A new line starts with zero births and no labels; `byFacility` takes empty labels to mean that
// the line is new.
struct Line {
    output::Row labels;
    Months births{};
};

/// By the codes joined, at their full widths.
using Lines = std::map<std::string, Line>;

/// What the three counts differ in.
struct Basis {
    /// What a birth says of its row.
    table::KeyExpression codes;
    QString ctitulo1;
    QString spreadsheetPrefix;
};

// The district bases join department, province and district in that order, since `districtLabels`
// cuts the key apart by position. The facility basis holds only the facility's code, whose place
// comes from the catalog.
Basis basisOf(BirthsBy by) {
    if (by == BirthsBy::Facility)
        return {nacidviv.a19codest, "Segun Establecimiento de Salud", "RP_X_Estable_Salud_Ano_"};
    if (by == BirthsBy::BirthDistrict)
        return {nacidviv.a3coddep + nacidviv.a3codprov + nacidviv.a3coddist, "Segun Distrito del Lugar de Nacimiento",
                "Rep_X_Dist_segun_LugNaci_"};
    return {nacidviv.xxcoddep + nacidviv.xxcodprov + nacidviv.xxcoddist, "Segun Distrito del Lugar de Inscripcion",
            "Rep_X_Dist_segun_LugInscrip_"};
}

Lines tally(const site::Site& site, const table::KeyExpression& codes, int year) {
    Lines lines;
    forEachCounted(site.open(nacidviv), [&](const table::RowView& birth) {
        // The first birth of a code creates its line, so a code without births that year has none.
        // A birth in March adds to index 2; `at` throws for a month outside 1 to 12.
        if (const table::Date born = birth.date(nacidviv.a2fechanac); born.year == year)
            ++lines[codes.of(birth)].births.at(born.month - 1);
    });
    return lines;
}

output::Row districtLabels(const catalogs::Places& places, std::string_view key) {
    // Two characters per level: "150101" gives 15, 01 and 01, and what follows in a facility key
    // is ignored. Cutting comes before trimming, or a blank code would shift the ones after it.
    const auto code = [&](std::size_t level) { return text::fromStored(table::trimRight(key.substr(2 * level, 2))); };
    return {code(0), places.department(code(0)).value_or(""),
            code(1), places.province(code(0), code(1)).value_or(""),
            code(2), places.district(code(0), code(1), code(2)).value_or("")};
}

/// Puts the births of each facility code under that facility's place. Codes that the catalog lacks share a blank row.
Lines byFacility(const site::Site& site, const catalogs::Places& places, const Lines& byCode) {
    // Six nines for the place and ten for the facility, matching the labels below.
    const std::string noFacility(16, '9');
    const QString noName = "**********************";
    // This line exists from the start, so it is reported even with no births.
    Lines lines{{noFacility, {{"99", noName, "99", noName, "99", noName, "9999999999", "Sin Referencia", ""}}}};

    const table::Table facilities = site.open(kutaestab);
    const auto keyOf = kutaestab.estcdpto + kutaestab.estcprov + kutaestab.estcdist + kutaestab.estcests;
    for (const auto& [code, counted] : byCode) {
        const table::Row facility = facilities.find(kutaestab.byCode, code).value_or(facilities.blankRow());
        // A blank code goes to the line of nines, a known code to its place plus facility code,
        // and an unknown code to the key of the blank row.
        const std::string key = table::trim(code).empty() ? noFacility : keyOf.of(facility);
        Line& line = lines[key];
        // Only a new line takes labels; the line of nines keeps its own.
        if (line.labels.empty()) {
            line.labels = districtLabels(places, key);
            for (const table::Column& column : {kutaestab.estcests, kutaestab.esttdscl, kutaestab.esttipest})
                line.labels.emplace_back(text::of(facility, column));
        }
        // Adds month by month, because several codes can share a line.
        std::ranges::transform(line.births, counted.births, line.births.begin(), std::plus());
    }
    return lines;
}

QStringList monthFields() {
    QStringList fields;
    for (int month = 1; month <= 12; ++month)
        fields << "E_" + text::zeroPadded(month, 2);
    return fields;
}

output::WorkTable tempdistOf(const Lines& lines, bool withFacility) {
    std::vector<output::Column> columns{{"dpto", Type::Text, 2}, {"nomdpto", Type::Text, 25},
                                        {"prov", Type::Text, 2}, {"nomprov", Type::Text, 25},
                                        {"dist", Type::Text, 2}, {"nomdist", Type::Text, 25}};
    if (withFacility)
        columns.insert(columns.end(),
                       {{"esta", Type::Text, 10}, {"nomesta", Type::Text, 30}, {"Tipoesta", Type::Text, 30}});
    for (const QString& field : monthFields())
        columns.push_back({field, Type::Number, 6});

    output::WorkTable tempdist(columns);
    // Keys begin with the department, so the map's order keeps the rows of each department, and
    // thus of each section, together.
    for (const auto& [key, line] : lines) {
        output::Row row = line.labels;
        row.insert(row.end(), line.births.begin(), line.births.end());
        tempdist.append(row);
    }
    return tempdist;
}

output::Layout layoutOf(const Basis& basis, bool withFacility) {
    output::Layout layout{
        .name = withFacility ? "TEMPesta" : "TEMPdistnac",
        .title = "Nacimientos por Meses " + basis.ctitulo1,
        .labels = {{"Provincia", {"prov", "nomprov"}, {}, 18}, {"Distrito", {"dist", "nomdist"}, {}, 18}},
        .columns = {{"Total", monthFields()}},
        .sectionBy = {"dpto", "nomdpto"},
        .note = "Un nombre en blanco corresponde a un código que no figura en el catálogo."};
    if (withFacility)
        layout.labels.insert(
            layout.labels.end(),
            {{"Código", {"esta"}}, {"Establecimiento", {"nomesta"}, {}, 24}, {"Tipo", {"Tipoesta"}, {}, 14}});
    const QStringList heads{"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    // `monthFields` and `heads` run in step, so "E_01" stands under "Ene".
    for (int month = 0; const QString& field : monthFields())
        layout.columns.push_back({heads[month++], {field}, "Mes de nacimiento"});
    return layout;
}

} // namespace

MonthlyBirths countMonthlyBirths(const site::Site& site, BirthsBy by, int year) {
    const Basis basis = basisOf(by);
    const bool withFacility = by == BirthsBy::Facility;
    const catalogs::Places places(site);
    Lines lines = tally(site, basis.codes, year);
    // Three codes identify a district; the facilities within one are told apart by `esta`.
    QStringList key{"dpto", "prov", "dist"};
    if (withFacility) {
        lines = byFacility(site, places, lines);
        key << "esta";
    } else {
        for (auto& [codes, line] : lines)
            line.labels = districtLabels(places, codes);
    }

    const output::WorkTable tempdist = tempdistOf(lines, withFacility);
    leaveBehind(tempdist, {"tempdist", "codigo", key}, site.crutadata());
    const QString ctitulo = "      Año: " + QString::number(year);
    return {reportOf(site, layoutOf(basis, withFacility), {ctitulo}, tempdist),
            basis.spreadsheetPrefix + QString::number(year)};
}

} // namespace quorvane::reports
