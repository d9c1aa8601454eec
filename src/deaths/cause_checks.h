#pragma once

#include "deaths/cause_lines.h"
#include "deaths/deceased.h"

namespace quorvane::catalogs {
class IcdCatalog;
}

namespace quorvane::deaths {

/// What is said of an ICD-10 code that is not refused outright.
struct Doubt {
    enum class Kind {
        None,
        UnlikelyAge, ///< A warning. The code then stands, and nothing more is tested or asked.
        Unfit,       ///< The code stands if the coder is sure.
        Injury,      ///< The coder is asked for its external cause.
    };

    Kind kind = Kind::None;
    QString text;
};

/// The checks of the ICD-10 codes of one certificate. Codes come as typed, and are not blank.
class CauseChecks {
public:
    CauseChecks(const catalogs::IcdCatalog& cie10, Deceased deceased) : cie10_(cie10), deceased_(std::move(deceased)) {}

    /// Refuses a code that another line of the chain has, that the catalog lacks or that the sex rules out.
    [[nodiscard]] text::Verdict checkLine(const CauseLines& lines, std::size_t line) const;
    [[nodiscard]] Doubt doubtAboutLine(const QString& code) const;

    /// Refuses a code that the catalog lacks or that the sex rules out.
    [[nodiscard]] text::Verdict checkBasicCause(const QString& code) const;
    [[nodiscard]] Doubt doubtAboutBasicCause(const QString& code) const;

    /// The basic cause that quality control puts in place of a doubtful one, which may be blank. Whatever would be a
    /// doubt at entry is a refusal here.
    [[nodiscard]] text::Verdict checkCorrection(const QString& typed) const;

private:
    [[nodiscard]] text::Verdict checkSexOf(const QString& code) const;

    /// The two lines about an age outside the limits of the code; empty for one within them.
    [[nodiscard]] QString ageConflict(const QString& code) const;

    const catalogs::IcdCatalog& cie10_;
    Deceased deceased_;
};

/// Refuses a basic cause of `datosno`.
[[nodiscard]] text::Verdict checkUsable(const QString& basicCause);

} // namespace quorvane::deaths
