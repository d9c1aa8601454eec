/*
 * Looks through the answers of a certificate before it is saved and returns one objection, with
 * the answer that it concerns, or nothing. Three groups of tests run in turn: the first page, the
 * presence of codes and wordings, and the agreement of the causes with the sex. A later group runs
 * only if the earlier ones found nothing, so it can count on what they ensure, such as a sex that
 * is not empty.
 */
#include "deaths/save_checks.h"

#include "causes/checks.h"

namespace quorvane::deaths {
namespace {

using enum Objection::Answer;

std::optional<Objection> objectionToFirstPage(const Essentials& answers) {
    // The date of registration may be left blank, but one that has been typed must exist in the
    // calendar.
    const bool badRegistration = !answers.registered.isBlank() && !answers.registered.date().isValid();
    // The order matters: the empty parts of the date of death come before its calendar test, so
    // that a missing month is reported as such and not as an invalid date.
    const std::pair<bool, Objection> tests[] = {
        {answers.office.department.isEmpty(), {"Codigo de Departamento no puede estar vacio", OfficeDepartment}},
        {answers.office.province.isEmpty(), {"Codigo de Provincia no puede estar vacio", OfficeProvince}},
        {answers.office.district.isEmpty(), {"Codigo de Distrito no puede estar vacio", OfficeDistrict}},
        {badRegistration, {registrationWording.notInCalendar.lines(), RegistrationDay}},
        {answers.died.day.isEmpty(), {"Campo 'Dia de Fallecimiento ' no puede estar vacio", DeathDay}},
        {answers.died.month.isEmpty(), {"Campo 'Mes de Fallecimiento' no puede estar vacio", DeathMonth}},
        {answers.died.year.isEmpty(), {"campo 'Año de Fallecimiento ' no puede estar Vacio", DeathYear}},
        // Stored without its date, a death would fall in no period of any tabulation.
        {!answers.died.date().isValid(), {deathWording.notInCalendar.lines(), DeathDay}},
        {answers.sex.isEmpty(), {"El Campo 'Tipo Sexo' no puede estar vacio", Sex}},
    };
    for (const auto& [fails, objection] : tests)
        if (fails)
            return objection;
    return std::nullopt;
}

std::optional<Objection> objectionToCauses(const Essentials& answers, const SaveRules& rules) {
    const QString blank = rules.blank;
    if (!answers.lines.front().isCoded())
        return Objection{"Debe informarse al menos un diagnostico" + blank, LineCode};
    // The first line is known to have a code here, so it can fail only for want of a wording.
    // Lines from `pairedLines` on are not paired at all: for a changed record a wording without a
    // code passes on the lines below the chain.
    for (std::size_t index = 0; index < rules.pairedLines; ++index) {
        const CauseLine& line = answers.lines[index];
        if (line.isCoded() && !line.isWorded())
            return Objection{"Debe especificar la descripcion del diagnostico" + blank + line.code.leftJustified(4),
                             LineWording, index};
        if (line.isWorded() && !line.isCoded())
            return Objection{"Debe especificar el código de diagnóstico" + (index == 1 ? blank : "") +
                                 "\nasociado a la descripción.\nEn caso contrario borrar dicha descripción",
                             LineCode, index};
    }
    if (answers.basicCause.trimmed().isEmpty())
        return Objection{"Debe especificar la Causa Basica", BasicCause};
    return std::nullopt;
}

std::optional<Objection> objectionOfSex(const Essentials& answers) {
    const auto incompatible = [](const QString& code) {
        return "Codigo " + code.leftJustified(4) + " es incompatible con el Sexo especificado";
    };
    // All lines are tested, including those that the pairing rule skips. A true answer from
    // chksexo means that the code does not go with the sex.
    for (std::size_t index = 0; index < lineCount; ++index)
        if (causes::chksexo(answers.lines[index].code, answers.sex))
            return Objection{incompatible(answers.lines[index].code), LineCode, index};
    if (causes::chksexo(answers.basicCause, answers.sex))
        return Objection{incompatible(answers.basicCause), BasicCause};
    return std::nullopt;
}

} // namespace

std::optional<Objection> objectionTo(const Essentials& answers, const SaveRules& rules) {
    if (auto objection = objectionToFirstPage(answers))
        return objection;
    if (auto objection = objectionToCauses(answers, rules))
        return objection;
    return objectionOfSex(answers);
}

} // namespace quorvane::deaths
