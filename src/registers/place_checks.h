#pragma once

#include "catalogs/places.h"
#include "text/verdict.h"

#include <array>

namespace quorvane::registers {

enum class Level { Department, Province, District };
inline constexpr std::array levels{Level::Department, Level::Province, Level::District};

inline const QString abroadCode = "00";
inline const QString unspecifiedCode = "99";

/// A place as it stands in its three boxes, without blanks. Abroad, the last two are a continent and a country.
struct TypedPlace {
    QString department;
    QString province;
    QString district;

    [[nodiscard]] bool isComplete() const {
        return !department.isEmpty() && !province.isEmpty() && !district.isEmpty();
    }

    /// What the code of each of its populated centres begins with.
    [[nodiscard]] QString joined() const { return department + province + district; }
};

/// What one question of a certificate takes for a place, and how it words a refusal. All of them take the district
/// "99", which no catalog lists.
struct PlaceRules {
    bool takesAbroad = false;      ///< department "00"
    bool takesUnspecified = false; ///< department "99"
    text::Verdict unknownDepartment = text::Verdict::refuse("Codigo de Departamento invalido");

    /// For an empty box. Without such a text, an empty box is refused as unknown.
    std::optional<text::Verdict> noDepartment;
    std::optional<text::Verdict> noProvince;
    std::optional<text::Verdict> noDistrict;

    [[nodiscard]] bool isAbroad(const TypedPlace& place) const { return takesAbroad && place.department == abroadCode; }
    [[nodiscard]] bool isUnspecified(const TypedPlace& place) const {
        return takesUnspecified && place.department == unspecifiedCode;
    }

    /// The name that the catalogs give to one level of the place; nothing when they lack it.
    [[nodiscard]] catalogs::Places::Name nameOf(Level level, const TypedPlace& place,
                                                const catalogs::Places& catalog) const;

    [[nodiscard]] text::Verdict check(Level level, const TypedPlace& place, const catalogs::Places& catalog) const;
};

} // namespace quorvane::registers
