/*
 * Reads the sex and age of the deceased from a record and checks what is typed about them. The age
 * is checked in two steps, first as a bare number and then within its unit. The last function
 * works on a whole record, clearing maternity data that cannot apply.
 */
#include "deaths/deceased.h"

#include "site/tables/deaths.h"
#include "text/cells.h"

namespace quorvane::deaths {
namespace {

using catalogs::AgeUnit;
using site::defunciones;
using text::Verdict;

struct AgeRange {
    AgeUnit unit;
    int lowest;
    int highest;
    const char* refusal;
};

// Only hours may be 0, and the upper bounds stop short of the next unit: 11 months pass, 12 do
// not.
constexpr AgeRange ageRanges[] = {
    {AgeUnit::Years, 1, 120, " La edad en Años debe estar entre 1 y 120"},
    {AgeUnit::Months, 1, 11, " La edad en meses debe estar entre 1 y 11"},
    {AgeUnit::Days, 1, 30, " La edad en Dias debe estar entre 1 y 30"},
    {AgeUnit::Hours, 0, 23, " La edad en Horas debe estar entre 0 y 23"},
};

} // namespace

// An empty name marks a value outside 1 to 3, and the check of the sex relies on that.
QString Deceased::sexName() const {
    return sex == "1" ? "Hombre" : sex == "2" ? "Mujer" : sex == "3" ? "Indeterminado" : "";
}

Deceased deceasedOf(const table::RowView& row) {
    const auto age = static_cast<int>(row.integer(defunciones.da32edad));
    return {text::of(row, defunciones.da31sexo), catalogs::Age::ofDeceased(age, text::of(row, defunciones.da32tiem))};
}

Verdict checkSex(const QString& typed) {
    if (typed.isEmpty())
        return Verdict::refuse("Debe especificar el Tipo de Sexo");
    if (Deceased{.sex = typed}.sexName().isEmpty())
        return Verdict::refuse("Tipo de Sexo Invalido", "(solo 1,2 o 3)");
    return Verdict::pass();
}

// Knows no unit, so it allows the widest span: 98 passes here and is refused later if the unit is
// months.
Verdict checkAgeNumber(const QString& typed) {
    if (typed.isEmpty())
        return Verdict::refuse("Debe especificar la Edad del fallecido.", "Si se desconoce,debera estimarse");
    if (typed.toInt() < 0 || typed.toInt() > 120)
        return Verdict::refuse("El valor de La edad debe estar entre 0 Horas y 120 años");
    return Verdict::pass();
}

// Only the range of the same unit can refuse; an age whose unit has no range here passes.
Verdict checkAgeInUnit(catalogs::Age age) {
    for (const AgeRange& range : ageRanges)
        if (range.unit == age.unit && (age.number < range.lowest || age.number > range.highest))
            return Verdict::refuse(" Codigo Invalido", range.refusal);
    return Verdict::pass();
}

// Status 9 is accepted at any age; the others need a deceased who could marry.
Verdict checkStatusForAge(const QString& maritalStatus, const Deceased& deceased) {
    if (maritalStatus == "9" || deceased.couldMarry())
        return Verdict::pass();
    return Verdict::refuse(" Codigo de Estado Conyugal no corresponde", " con la edad (Debe ser Mayor que 12años)");
}

// Compares the edited row with the one before it, so a record whose sex and these two maternity
// fields did not change keeps its stored values, even contradictory ones.
void dropImpossibleMaternity(table::Row& row, const table::RowView& before) {
    const bool untouched = row.text(defunciones.da31sexo) == before.text(defunciones.da31sexo) &&
                           row.text(defunciones.mm81duran) == before.text(defunciones.mm81duran) &&
                           row.integer(defunciones.mm83edges) == before.integer(defunciones.mm83edges);
    // The possibility of maternity is judged from the edited row, so a corrected sex or age counts
    // here.
    if (!untouched && deceasedOf(row).cannotBeMother())
        row.clear(defunciones.mm81duran).clear(defunciones.mm82cpren).set(defunciones.mm83edges, 0);
}

} // namespace quorvane::deaths
