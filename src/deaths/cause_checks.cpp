/*
 * Tests the codes of a certificate against the catalog and against the sex and age of the
 * deceased. Entry works in two stages: a check refuses a code outright, and a separate call then
 * words the doubts that the coder may settle. A correction has one stage, where the first failing
 * test refuses. Sex and age conflicts are found by two private helpers that these paths share.
 */
#include "deaths/cause_checks.h"

#include "catalogs/code_classes.h"
#include "catalogs/icd_catalog.h"
#include "catalogs/icd_code.h"
#include "causes/checks.h"

namespace quorvane::deaths {
namespace {

using catalogs::plainCode;
using text::Verdict;

constexpr char typeToReturn[] = " Teclee algo para regresar y modificar";

/// The basic cause is refused in the words of line a).
Verdict notInCatalog(const QString& code, std::size_t line = 0) {
    if (line == 0)
        return Verdict::refuse(" Codigo CIE-10 '" + code + "' no existe  en catalogo", typeToReturn);
    return Verdict::refuse(" Codigo CIE10 '" + code +
                           (line == 1 ? "' no existe en Catalogo" : "' no existe en el Catalogo"));
}

QString spelled(catalogs::Age limit) {
    return QString::number(limit.number) + "(" + limit.unitName() + ")";
}

} // namespace

// Repetition is tested before the catalog and the sex. Codes are compared in plain form, and only
// with the lines of the chain. The line must hold a code, since a blank one would match any other
// blank line.
Verdict CauseChecks::checkLine(const CauseLines& lines, std::size_t line) const {
    const QString code = plainCode(lines[line].code);
    for (std::size_t other = 0; other < chainLength; ++other)
        if (other != line && plainCode(lines[other].code) == code)
            return Verdict::refuse(" Codigo '" + (line == 0 ? lines[line].code : code).leftJustified(4) +
                                   "' ya fue ingresado");
    return cie10_.find(code) ? checkSexOf(code) : notInCatalog(code, line);
}

Doubt CauseChecks::doubtAboutLine(const QString& code) const {
    const QString conflict = ageConflict(code);
    return conflict.isEmpty() ? Doubt{} : Doubt{Doubt::Kind::UnlikelyAge, " Codigo '" + plainCode(code) + conflict};
}

Verdict CauseChecks::checkBasicCause(const QString& code) const {
    return cie10_.find(code) ? checkSexOf(plainCode(code)) : notInCatalog(plainCode(code));
}

// At most one doubt is returned, so the order of the tests decides which one the coder sees.
Doubt CauseChecks::doubtAboutBasicCause(const QString& code) const {
    const QString conflict = ageConflict(code);
    const bool trivial = catalogs::isTrivial(code);
    // An unlikely age ends the matter for a code that is not trivial. For a trivial one it is held
    // back and joined to the question at the end, so that both are told at once.
    if (!conflict.isEmpty() && !trivial)
        return doubtAboutLine(code);

    const QString unfit = " Codigo '" + plainCode(code) + "' No puede ser Causa Basica";
    // Tested ahead of the other unfit codes because the answer differs: an injury leads to the
    // choice of an external cause, not to a plain confirmation.
    if (catalogs::isInjury(code))
        return {Doubt::Kind::Injury, unfit + "\nDebe seleccionar una causa externa\nDesea seleccionarla?"};
    if (catalogs::isNotBasic(code))
        return {Doubt::Kind::Unfit, unfit + "\nEsta Seguro?"};
    if (!trivial)
        return {};
    if (conflict.isEmpty())
        return {Doubt::Kind::Unfit, unfit + "\nEsta considerada como Trivial\nEsta Seguro?"};
    return {Doubt::Kind::Unfit,
            unfit + ".Esta considerada como Trivial\n Ademas" + conflict + "\nEsta Seguro del Codigo?"};
}

// The tests run from blank, through the catalog, unfit codes and sex, to age and the excluded
// codes; the first that fails gives the message.
Verdict CauseChecks::checkCorrection(const QString& typed) const {
    const QString code = plainCode(typed);
    if (code.isEmpty())
        return Verdict::refuse(" Debe especificar un Codigo CIE10 ");
    if (!cie10_.find(code))
        return notInCatalog(code);
    if (catalogs::isNotBasic(code) || catalogs::isTrivial(code))
        return Verdict::refuse(" Codigo '" + code + "' No puede ser Causa Basica", typeToReturn);
    if (Verdict verdict = checkSexOf(code); !verdict.passes)
        return verdict;
    // The conflict comes as two lines, and the refusal takes them apart at the line break: the
    // first joins the typed code, the rest becomes the second text.
    if (const QString conflict = ageConflict(code); !conflict.isEmpty())
        return Verdict::refuse(typed.trimmed() + conflict.section('\n', 0, 0), conflict.section('\n', 1));
    if (catalogs::datosno.contains(code))
        return Verdict::refuse(" Codigo '" + code + "' inexistente en la CIE-10", typeToReturn);
    return Verdict::pass();
}

// A true answer from `chksexo` means that the code and the sex do not go together.
Verdict CauseChecks::checkSexOf(const QString& code) const {
    if (!causes::chksexo(code, deceased_.sex))
        return Verdict::pass();
    const QString sex = deceased_.sex == "1" ? "Masculino" : "Femenino";
    return Verdict::refuse(" '" + code + "' es incompatible con el sexo '" + sex + "'", " verifique informacion ");
}

QString CauseChecks::ageConflict(const QString& code) const {
    // The limits are copied out, because the entry they come from is a temporary that is gone
    // after this statement.
    const auto limits = cie10_.find(code).value_or(catalogs::IcdEntry{}).ageLimits;
    const catalogs::Age age = deceased_.age;
    // A code without age limits admits every age. Callers take the empty text to mean that there
    // is no conflict.
    if (!limits || limits->admit(age))
        return {};
    // The line break is relied on by the check of a correction, which splits the text there.
    return " es poco probable para la edad de " + QString::number(age.number) + " " + age.unitName() +
           "\nEl limite es de " + spelled(limits->lower) + " hasta " + spelled(limits->upper) + " de Edad";
}

Verdict checkUsable(const QString& basicCause) {
    if (!catalogs::datosno.contains(basicCause))
        return Verdict::pass();
    return Verdict::refuse(" Codigo '" + plainCode(basicCause) + "' No debe utlizarse",
                           "Teclee algo para regresar y modificar");
}

} // namespace quorvane::deaths
