/*
 * Turns a catalog row into the texts that a viewer shows, deriving the standing from the code
 * alone.
 */
#include "catalogs/icd_profile.h"

#include "catalogs/age.h"
#include "catalogs/code_classes.h"
#include "catalogs/icd_code.h"
#include "site/tables/causes.h"
#include "text/cells.h"

namespace quorvane::catalogs {
namespace {

// The number is padded on the left to ten characters, so the units of both limits line up.
QString limitInWords(const QString& limit) {
    const Age age = Age::ofLimit(limit);
    return age.unit == AgeUnit::None ? QString() : QString::number(age.number).rightJustified(10) + age.unitName();
}

QString standingOf(const QString& code) {
    // Tested first: a code that is also trivial still shows "No Basica".
    if (isNotBasic(code))
        return "No Basica";
    return isTrivial(code) ? "Trivial" : "";
}

} // namespace

IcdProfile profileOf(const table::RowView& row) {
    using site::catcie10;
    // A blank, or any letter but F and M, gives "Ambos".
    const std::string_view sex = row.text(catcie10.sexo);
    return {.sex = sex == "F" ? "Femenino" : (sex == "M" ? "Masculino" : "Ambos"),
            .minimumAge = limitInWords(text::of(row, catcie10.linf)),
            .maximumAge = limitInWords(text::of(row, catcie10.lsup)),
            .standing = standingOf(text::of(row, catcie10.cod))};
}

} // namespace quorvane::catalogs
