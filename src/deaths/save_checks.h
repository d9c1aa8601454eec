#pragma once

#include "deaths/cause_lines.h"
#include "registers/place_checks.h"
#include "registers/typed_date.h"

namespace quorvane::deaths {

inline const registers::DateWording registrationWording{
    .noDay = "Debe especificar el Dia de Registro",
    .noMonth = "Debe especificar el Mes de Registro",
    .noYear = " Debe especificar el Año de Registro",
    .notInCalendar = text::Verdict::refuse(" Fecha Invalida", " No existe en el calendario"),
};
inline const registers::DateWording deathWording;

/// The answers that a save looks at again. The clerk can slip past the check of any box, but not past these.
struct Essentials {
    registers::TypedPlace office;
    registers::TypedDate registered;
    registers::TypedDate died;
    QString sex;
    CauseLines lines;
    QString basicCause;
};

/// Why a certificate cannot be saved, and the answer that the clerk is sent to.
struct Objection {
    enum class Answer {
        OfficeDepartment,
        OfficeProvince,
        OfficeDistrict,
        RegistrationDay,
        DeathDay,
        DeathMonth,
        DeathYear,
        Sex,
        LineCode,
        LineWording,
        BasicCause,
    };

    QString text;
    Answer answer;
    std::size_t line = 0;
};

/// Where the save of a new record and that of a changed one part ways.
struct SaveRules {
    std::size_t pairedLines; ///< so many lines must have both code and wording, or neither
    const char* blank;       ///< what follows the word "diagnostico"
};
constexpr SaveRules newRecordRules{.pairedLines = lineCount, .blank = " "};
constexpr SaveRules changedRecordRules{.pairedLines = chainLength, .blank = ""};

/// The first objection, in the order of the form.
[[nodiscard]] std::optional<Objection> objectionTo(const Essentials& answers, const SaveRules& rules);

} // namespace quorvane::deaths
