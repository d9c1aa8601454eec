/*
 * Turns one death record into a row of cells, with codes replaced or accompanied by their
 * descriptions. The constructor sets up the catalogs once, and of() consults them for each death.
 * The order of the cells is fixed here, and a place, sex or certifier that is not found leaves an
 * empty cell, so that the cells after it keep their positions.
 */
#include "reports/tabulations/death_details.h"

namespace quorvane::reports {

using site::defunciones, site::kutadisa;

std::array<table::Column, 7> causeColumns() {
    return {defunciones.cd63ciea, defunciones.cd63cieb, defunciones.cd63ciec,  defunciones.cd63cied,
            defunciones.cd63ciee, defunciones.cd63cief, defunciones.cd63caubas};
}

DeathDetails::DeathDetails(const site::Site& site)
    : places_(site), causes_(site), disas_(site.open(kutadisa)), sexes_(site, site::tiposexo),
      units_(site, site::tiempo), certifiers_(site, site::t71) {}

output::Row DeathDetails::of(const table::RowView& death) const {
    const auto cell = [&](const table::Column& column) { return text::of(death, column); };
    const QString dpto = cell(defunciones.rg11dpto);
    const QString prov = cell(defunciones.rg12prov);
    output::Row row{
        cell(defunciones.codregistr),
        cell(defunciones.numserie),
        cell(defunciones.coddisa),
        catalogs::lookUp(disas_, kutadisa.byCode, cell(defunciones.coddisa), kutadisa.distdscl).value_or(""),
        cell(defunciones.codred),
        cell(defunciones.codmicred),
        cell(defunciones.lf57nomest),
        places_.department(dpto).value_or(""),
        places_.province(dpto, prov).value_or(""),
        places_.district(dpto, prov, cell(defunciones.rg13dist)).value_or(""),
        cell(defunciones.id22apepat) + ' ' + cell(defunciones.id23apemat) + ',' + cell(defunciones.id21nombre),
        sexes_.describe(cell(defunciones.da31sexo)).value_or(""),
        ageOf(death),
        text::dateOf(death, defunciones.lf56fecha),
        certifiers_.describe(cell(defunciones.dp71med)).value_or(""),
        cell(defunciones.dp72nombre),
        cell(defunciones.dp74cmp),
    };
    // Both loops go through causeColumns(), so the descriptions follow in the order of the codes:
    // seven codes, then seven texts.
    for (const table::Column& cause : causeColumns())
        row.emplace_back(cell(cause));
    for (const table::Column& cause : causeColumns())
        row.emplace_back(causes_.describe(cell(cause)));
    return row;
}

QString DeathDetails::ageOf(const table::RowView& death) const {
    const auto unit = units_.describe(text::of(death, defunciones.da32tiem));
    // An age whose unit is unknown is left blank, since the number alone could mean days or years.
    // An age of 5 becomes two spaces, the 5 and the text of the unit.
    return unit ? QString::number(death.integer(defunciones.da32edad)).rightJustified(3) + *unit : QString();
}

} // namespace quorvane::reports
