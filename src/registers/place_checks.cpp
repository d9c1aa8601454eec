/*
 * Judges one level of a typed place at a time: a name found in the catalogs passes, and what they
 * lack passes or is refused by the question's own rules. A caller that wants the whole place
 * judged asks for each level.
 */
#include "registers/place_checks.h"

namespace quorvane::registers {

using text::Verdict;

// Abroad, the province box is looked up as a continent and the district box as a country within
// it. Where the rules do not take places abroad, "00" is looked up like any other department.
catalogs::Places::Name PlaceRules::nameOf(Level level, const TypedPlace& place, const catalogs::Places& catalog) const {
    const auto& [department, province, district] = place;
    if (level == Level::Department)
        return catalog.department(department);
    if (level == Level::Province)
        return isAbroad(place) ? catalog.continent(province) : catalog.province(department, province);
    return isAbroad(place) ? catalog.country(province, district) : catalog.district(department, province, district);
}

Verdict PlaceRules::check(Level level, const TypedPlace& place, const catalogs::Places& catalog) const {
    // An unspecified department passes at every level, whatever the other two boxes hold.
    if (isUnspecified(place) || nameOf(level, place, catalog))
        return Verdict::pass();

    if (level == Level::Department) {
        // Reached when the catalog has no name for "00", which these rules accept all the same.
        if (isAbroad(place))
            return Verdict::pass();
        return place.department.isEmpty() && noDepartment ? *noDepartment : unknownDepartment;
    }
    if (level == Level::Province) {
        if (place.province.isEmpty() && noProvince)
            return *noProvince;
        return isAbroad(place) ? Verdict::refuse("CONTINENTE NO EXISTE")
                               : Verdict::refuse("Codigo de Provincia Invalido", "No corresponde a Departamento");
    }
    // This comes after the lookup and holds for a country as well as a district.
    if (place.district == unspecifiedCode)
        return Verdict::pass();
    if (place.district.isEmpty() && noDistrict)
        return *noDistrict;
    return isAbroad(place) ? Verdict::refuse("CODIGO PAIS NO EXISTE")
                           : Verdict::refuse(" Codigo de Distrito Invalido", " No corresponde a Provincia");
}

} // namespace quorvane::registers
