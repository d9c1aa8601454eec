#pragma once

#include "deaths/save_checks.h"
#include "registers/use.h"

namespace quorvane::deaths {

/// All that differs in the certificate from one screen to another.
struct Profile {
    const char* officeHeading;
    const char* coderNote = "";
    const char* letterIndent = " "; ///< before the letters of the cause lines

    bool showsRegistration = false; ///< book, act and date of the civil registry
    bool showsSuggestion = false;   ///< the cause that the rules select, and why
    bool checksSerial = false;

    bool refusesUnusableCause = false;
    bool copiesExternalCause = false; ///< into an empty line d)
    bool insistsOnViolence = false;   ///< item 64 is passed over only with Enter, and not in silence after an accident

    bool closesGapsOnSave = false;
    SaveRules saveRules = changedRecordRules;
};

constexpr Profile profileOf(registers::Use use) {
    switch (use) {
    case registers::Use::Entry:
        return {.officeHeading = "Oficina deEstadistica (Lugar de Procesamiento)",
                .coderNote = "Solo Para ser llenado por el Codificador CALPO",
                .refusesUnusableCause = true,
                .copiesExternalCause = true,
                .insistsOnViolence = true,
                .closesGapsOnSave = true,
                .saveRules = newRecordRules};
    case registers::Use::Modification:
        return {.officeHeading = "Oficina de Estadistica (Lugar de Pocesamiento)  Datos del Registro   Civil",
                .coderNote = "Solo Para ser lllenado por el Codificador Calpo",
                .showsRegistration = true,
                .showsSuggestion = true,
                .checksSerial = true};
    case registers::Use::Query:
        break;
    }
    return {.officeHeading = "Oficina de Estadistica (Lugar de Procesamiento)", .letterIndent = ""};
}

} // namespace quorvane::deaths
