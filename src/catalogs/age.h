#pragma once

#include <QString>

namespace quorvane::catalogs {

enum class AgeUnit { None, Years, Months, Days, Hours, NotStated };

/// The age of a deceased, or a limit of the ages at which a cause of death is plausible.
struct Age {
    int number = 0;
    AgeUnit unit = AgeUnit::None;

    /// As a death record holds it: `unitCode` is "1" years, "2" months, "3" days, "4" hours or "9" not stated.
    [[nodiscard]] static Age ofDeceased(int number, const QString& unitCode);

    /// As `linf` and `lsup` of the ICD-10 catalog hold it: digits and the letter A, M, D or H, such as "028D".
    [[nodiscard]] static Age ofLimit(const QString& limit);

    /// A year counts 360 days and a month 30. Without a unit an age counts nothing.
    [[nodiscard]] qint64 inHours() const;

    /// "Años", "Meses", "Dias" or "Horas"; empty for any other unit.
    [[nodiscard]] QString unitName() const;
};

struct AgeLimits {
    Age lower;
    Age upper;

    /// Both limits are plausible ages, and so is an age that was not stated.
    [[nodiscard]] bool admit(Age age) const;
};

} // namespace quorvane::catalogs
