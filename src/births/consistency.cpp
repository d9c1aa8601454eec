/*
 * Looks for pairs of coded answers that exclude each other, and gives back an objection for the
 * first pair found. The answers are turned into numbers once, each rule is worked out as a true or
 * false value in a table, and the loop picks the first broken one. Their order in the table is
 * thus their priority.
 */
#include "births/consistency.h"

namespace quorvane::births {
namespace {

bool within(int answer, int first, int last) {
    return answer >= first && answer <= last;
}

} // namespace

// The certificate must hold each box read here, even if empty, because at() throws for one that is
// absent. Text that is no number reads as 0.
Finding firstContradiction(const Certificate& certificate) {
    const auto answer = [&](Field field) { return certificate.at(field).toInt(); };
    const int site = answer(Field::SiteOfOccurrence);
    const int attendant = answer(Field::Attendant);
    const int literacy = answer(Field::Literacy);
    // An empty box would read as 0, and 0 contradicts a literacy of 1. As 99 it falls outside the
    // ranges of the rules below.
    const int schooling = certificate.at(Field::Schooling).isEmpty() ? unspecified : answer(Field::Schooling);
    const bool layAttendant = within(attendant, 7, 9);
    const bool assistedDelivery = within(answer(Field::Condition), 2, 3);

    const char* const condition = "LA CONDICION DE PARTO NO CORRESPONDE";
    const char* const withAttendant = "CON LA PERSONA QUE ATIENDE EL PARTO";
    const char* const withSchooling = "CON EL NIVEL DE INSTRUCCION";

    // An attendant of 8 with a site of 2 breaks the first rule. An age of 15 with a schooling of 6
    // is refused, an age of 16 is not.
    const struct {
        bool broken;
        Field field;
        const char* line1;
        const char* line2;
    } rules[] = {
        {layAttendant && within(site, 1, 3), Field::SiteOfOccurrence, "EL SITIO DE OCURRENCIA NO CORRESPONDE",
         withAttendant},
        {layAttendant && within(answer(Field::TypeOfBirth), 2, 4), Field::TypeOfBirth,
         "EL TIPO DE PARTO NO CORRESPONDE", withAttendant},
        {assistedDelivery && layAttendant, Field::Condition, condition, withAttendant},
        {assistedDelivery && site >= 5, Field::Condition, condition, "CON EL SITIO DE OCURRENCIA"},
        {(literacy == 2 && within(schooling, 2, 9)) || (literacy == 1 && schooling == 0), Field::Schooling,
         "NIVEL DE INSTRUCCION NO CORRESPONDE", "CON LA PREGUNTA 'SABE LEER Y ESCRIBIR'"},
        {answer(Field::MotherAge) <= 15 && within(schooling, 6, 9), Field::MotherAge,
         "LA EDAD DE LA MADRE NO CORRESPONDE", withSchooling},
        {within(answer(Field::Occupation), 1, 3) && within(schooling, 0, 4), Field::Occupation,
         "LA OCUPACION DE LA MADRE NO CORRESPONDE", withSchooling},
    };
    // The last value marks the objection as one between answers, each of which may be valid alone.
    for (const auto& rule : rules)
        if (rule.broken)
            return Objection{rule.field, QString(rule.line1) + '\n' + rule.line2, true};
    return std::nullopt;
}

} // namespace quorvane::births
