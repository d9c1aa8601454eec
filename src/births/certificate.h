#pragma once

#include <QString>

#include <map>

namespace quorvane::births {

/// The boxes of the birth form that its rules speak of. The three of a date or of a place follow each other.
enum class Field {
    FormNumber,
    Sex,
    BirthDay,
    BirthMonth,
    BirthYear,
    BirthDepartment,
    BirthProvince,
    BirthDistrict,
    Weight,
    SiteOfOccurrence,
    Attendant,
    TypeOfBirth,
    Condition,
    Weeks,
    MotherSurname,
    MotherAge,
    Literacy,
    Schooling,
    ResidenceDepartment,
    ResidenceProvince,
    ResidenceDistrict,
    OriginDepartment, ///< where the mother was born
    OriginProvince,
    OriginDistrict,
    Occupation,
    MaritalStatus,
    ChildrenAlive,
    ChildrenDead,
    Abortions,
    Pregnancies,
    OfficeDepartment,
    OfficeProvince,
    OfficeDistrict,
    InscriptionDay,
    InscriptionMonth,
    InscriptionYear,
};

/// The field so many boxes further on in its date or place.
constexpr Field operator+(Field first, int boxes) {
    return static_cast<Field>(static_cast<int>(first) + boxes);
}

/// What those boxes hold, trimmed. A row could not carry it: it has no empty number and no impossible date.
using Certificate = std::map<Field, QString>;

/// The code for an age or a schooling that the form does not give.
inline constexpr int unspecified = 99;

} // namespace quorvane::births
