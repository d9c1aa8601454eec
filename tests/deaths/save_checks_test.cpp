/*
 * Tests objectionTo, which returns the first objection to a set of answers or none, without
 * screens or a table. One test starts from an empty certificate and fills in each answer as it is
 * asked for, which fixes the order. The other spoils one cause line of a valid certificate and
 * compares the wording under the rules for new and for changed records.
 */
#include "deaths/save_checks.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::deaths {
namespace {

using enum Objection::Answer;

Essentials sound() {
    // Valid under both sets of rules, with a leap day as the date of death: 2024 has a 29
    // February.
    return {.office = {"01", "01", "01"},
            .died = {"29", "2", "2024"},
            .sex = "1",
            .lines = {CauseLine{"I219", "infarto"}},
            .basicCause = "I219"};
}

TEST(SaveChecks, AnEmptyCertificateIsAskedForItsAnswersInTheOrderOfTheForm) {
    Essentials answers;
    // Each step holds a reference into answers, so assigning to it changes what the next call
    // judges. 31/4/2024 is complete but does not exist, which brings the day up a second time. C61
    // does not fit sex "2", and the last step settles that by changing the sex instead of the
    // code.
    const std::tuple<Objection::Answer, QString&, const char*> steps[] = {
        {OfficeDepartment, answers.office.department, "01"},
        {OfficeProvince, answers.office.province, "01"},
        {OfficeDistrict, answers.office.district, "01"},
        {DeathDay, answers.died.day, "31"},
        {DeathMonth, answers.died.month, "4"},
        {DeathYear, answers.died.year, "2024"},
        {DeathDay, answers.died.day, "30"},
        {Sex, answers.sex, "2"},
        {LineCode, answers.lines[0].code, "I219"},
        {LineWording, answers.lines[0].wording, "infarto"},
        {BasicCause, answers.basicCause, "C61"},
        {BasicCause, answers.sex, "3"},
    };
    for (const auto& [asked, answer, value] : steps) {
        const auto objection = objectionTo(answers, newRecordRules);
        ASSERT_TRUE(objection) << value;
        EXPECT_EQ(objection->answer, asked) << objection->text.toStdString();
        answer = value;
    }
    EXPECT_FALSE(objectionTo(answers, newRecordRules));
}

TEST(SaveChecks, ANewRecordAndAChangedOneAreHeldToTheirOwnLinesAndWords) {
    struct Case {
        std::size_t index;
        CauseLine line;
        QString ofNew;
        QString ofChanged;
    };
    const QString rest = "\nasociado a la descripción.\nEn caso contrario borrar dicha descripción";
    const QString noCode = "Debe especificar el código de diagnóstico";
    const QString ofSex = "Codigo C56  es incompatible con el Sexo especificado";
    // The index counts from 0. Texts must match to the space: a new record gets one before J189
    // and a changed one does not. At index 4 a missing wording is an objection for a new record
    // alone.
    const Case cases[] = {
        {1,
         {"J189", " "},
         "Debe especificar la descripcion del diagnostico J189",
         "Debe especificar la descripcion del diagnosticoJ189"},
        {1, {"", "neumonia"}, noCode + " " + rest, noCode + rest},
        {3, {"", "neumonia"}, noCode + rest, noCode + rest},
        {4, {"J189", ""}, "Debe especificar la descripcion del diagnostico J189", ""},
        {5, {"C56", "ovario"}, ofSex, ofSex},
    };
    for (const auto& [index, line, ofNew, ofChanged] : cases) {
        Essentials answers = sound();
        answers.lines[index] = line;
        const auto objection = objectionTo(answers, newRecordRules);
        ASSERT_TRUE(objection);
        EXPECT_EQ(objection->text, ofNew);
        EXPECT_EQ(objection->line, index);
        // No objection becomes an empty text here, which is what the case at index 4 expects of a
        // changed record.
        EXPECT_EQ(objectionTo(answers, changedRecordRules).value_or(Objection{}).text, ofChanged);
    }
}

} // namespace
} // namespace quorvane::deaths
