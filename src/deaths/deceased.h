#pragma once

#include "catalogs/age.h"
#include "text/verdict.h"

namespace quorvane::table {
class Row;
class RowView;
} // namespace quorvane::table

namespace quorvane::deaths {

/// Who died, as far as the other answers of a certificate depend on it. It is read from the boxes each time.
struct Deceased {
    QString sex; ///< "1" a man, "2" a woman, "3" indeterminate
    catalogs::Age age;

    /// "Hombre", "Mujer" or "Indeterminado"; empty for any other code.
    [[nodiscard]] QString sexName() const;

    /// Whether the sex rules a maternal death out. One that has not been typed yet does not.
    [[nodiscard]] bool cannotBeMother() const { return sex == "1" || sex == "3"; }

    /// Over twelve years.
    [[nodiscard]] bool couldMarry() const { return age.unit == catalogs::AgeUnit::Years && age.number > 12; }
};

/// As a stored record has it.
[[nodiscard]] Deceased deceasedOf(const table::RowView& row);

[[nodiscard]] text::Verdict checkSex(const QString& typed);

/// The number of the age, before its unit is known.
[[nodiscard]] text::Verdict checkAgeNumber(const QString& typed);

/// The number against its unit: twelve months are written as one year.
[[nodiscard]] text::Verdict checkAgeInUnit(catalogs::Age age);

/// A child can have no marital status but "9", not stated.
[[nodiscard]] text::Verdict checkStatusForAge(const QString& maritalStatus, const Deceased& deceased);

/// Empties block 8 of a record whose sex rules it out, or the tabulations would count a maternal death. A record in
/// which neither the sex nor that block has changed since `before` is left as it is.
void dropImpossibleMaternity(table::Row& row, const table::RowView& before);

} // namespace quorvane::deaths
