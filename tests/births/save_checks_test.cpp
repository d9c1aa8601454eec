/*
 * Feeds filled-in birth certificates to firstObjection and compares the one objection that comes
 * back, if there is one, with the text, field and kind expected. A test names just the answers it
 * cares about; examine fills in the rest with a sound birth, so an objection can be traced to
 * those answers. expectObjections runs a table of such cases, while the tests for accepted answers
 * call examine directly. The same checks run for a new entry and for a modification, and the last
 * test pins down where the two differ.
 */
#include "births/save_checks.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::births {
namespace {

using registers::Use;
using enum Field;

// examine relies on insert leaving a key alone when it is already there: the answers of the test
// stay and the sound ones fill the gaps. An answer given as an empty string therefore counts as
// given, and {Sex, ""} reaches the checks empty instead of becoming "1". To leave a field out of a
// case is to give it its sound value, not to blank it.
class SaveChecksTest : public testing::Test {
protected:
    /// A sound birth but for these answers.
    Finding examine(Certificate answers, Use use = Use::Entry, int storedAge = 0) const {
        // clang-format off
        answers.insert({
            {FormNumber, ""}, {Sex, "1"}, {BirthDay, "5"}, {BirthMonth, "3"}, {BirthYear, "2024"},
            {BirthDepartment, "01"}, {BirthProvince, "01"}, {BirthDistrict, "01"}, {Weight, "3200"},
            {SiteOfOccurrence, "1"}, {Attendant, "1"}, {TypeOfBirth, "1"}, {Condition, "1"}, {Weeks, "39"},
            {MotherSurname, "ROJAS"}, {MotherAge, "28"}, {Literacy, "1"}, {Schooling, "5"},
            {ResidenceDepartment, "01"}, {ResidenceProvince, "02"}, {ResidenceDistrict, "01"},
            {OriginDepartment, "02"}, {OriginProvince, "01"}, {OriginDistrict, "01"},
            {Occupation, "8"}, {MaritalStatus, "2"}, {ChildrenAlive, "1"}, {Pregnancies, "1"},
            {OfficeDepartment, "01"}, {OfficeProvince, "01"}, {OfficeDistrict, "03"},
            {InscriptionDay, "5"}, {InscriptionMonth, "3"}, {InscriptionYear, "2024"},
        });
        // clang-format on
        return firstObjection(site, answers, use, storedAge);
    }

    // The answers that depart from the sound birth, then the field and the exact text of the one
    // objection they must bring.
    struct Case {
        Certificate answers;
        Field field;
        const char* text;
    };

    // The flag betweenAnswers holds for the whole table, so cases that differ in it need separate
    // calls. The ASSERT protects the dereferences below it: a case without an objection ends this
    // helper, and the cases after it are not run. The text is streamed into the messages to tell
    // which case failed.
    void expectObjections(const std::vector<Case>& cases, Use use, bool betweenAnswers = false) const {
        for (const auto& [answers, field, text] : cases) {
            const Finding found = examine(answers, use);
            ASSERT_TRUE(found) << text;
            EXPECT_EQ(found->text, text);
            EXPECT_EQ(found->field, field) << text;
            EXPECT_EQ(found->betweenAnswers, betweenAnswers) << text;
        }
    }

    // GoogleTest builds a new fixture for each test, so a record added here by one test is not met
    // by another.
    tests::TestSite site;
};

// These are the accepted borders of rules whose other side is refused further down: birth year
// 1998 passes and 1997 does not, age 16 goes with schooling 6 and age 15 does not, occupation 4
// goes with schooling 4 and occupation 3 does not. The 29th of February passes because the sound
// year, 2024, is a leap year.
TEST_F(SaveChecksTest, TakesTheCodesForWhatTheFormDoesNotSay) {
    // With origin department "00" the next two codes are read as a continent and a country, so
    // "04" and "07" are looked up there and not among the provinces and districts.
    const Certificate cases[] = {
        {},
        {{Weight, "1"}},
        {{Weight, "9999"}},
        {{MotherAge, "99"}},
        {{BirthDistrict, "99"}, {ResidenceDistrict, "99"}, {OriginDistrict, "99"}, {OfficeDistrict, "99"}},
        {{OriginDepartment, "00"}, {OriginProvince, "04"}, {OriginDistrict, "07"}},
        {{OriginDepartment, "00"}, {OriginProvince, "04"}, {OriginDistrict, "99"}},
        {{Schooling, ""}, {Occupation, "1"}, {MotherAge, "15"}},
        {{BirthDay, "29"}, {BirthMonth, "2"}},
        {{BirthMonth, "12"}, {InscriptionYear, "2026"}},
        {{BirthYear, "1998"}},
        {{Literacy, "2"}, {Schooling, "1"}},
        {{MotherAge, "16"}, {Schooling, "6"}},
        {{Occupation, "4"}, {Schooling, "4"}},
    };
    // No finding becomes an empty Objection, so a failure prints the text of the objection that
    // was not wanted.
    for (const Certificate& answers : cases)
        EXPECT_EQ(examine(answers).value_or(Objection{}).text, "");
}

// Several cases carry two faults, and the expected field shows which check comes first.
// Inscription year 2027 is reported before the impossible 31st of February, and the inscription on
// the 4th, a day before the birth, before attendant "7" is looked at. Changing the order of the
// checks breaks these cases even if each check still works.
TEST_F(SaveChecksTest, ReportsTheFirstFaultInTheOrderOfTheForm) {
    // The first case needs this record: its number is well formed and is refused because it is
    // already taken.
    site.addRecord(site::births, {{site::nacidviv.numformat, "010000001"}});
    expectObjections(
        {
            {{{FormNumber, "010000001"}, {Sex, ""}}, FormNumber, "Numero de Ficha ya existe"},
            {{{FormNumber, "0100"}, {Sex, ""}}, FormNumber, "Numero de Ficha Invalido\nDebe tener 9 digitos"},
            {{{FormNumber, "090000001"}},
             FormNumber,
             "Numero de Ficha Invalido\nDigitos Iniciales (09) No corresponden a una Disa"},
            {{{Sex, ""}, {Weight, ""}}, Sex, "El Campo 'Tipo Sexo' no puede estar vacio"},
            {{{BirthYear, "1997"}}, BirthYear, "Año de nacimiento Invalido"},
            {{{BirthYear, "2025"}}, BirthYear, "Año de nacimiento Invalido"},
            {{{BirthDepartment, "0"}}, BirthDepartment, "Codigo de Departamento no Existe"},
            {{{BirthDistrict, "77"}}, BirthDistrict, "Codigo de Distrito no corresponde"},
            {{{BirthDistrict, "99"}, {Weight, "0"}}, Weight, "Peso del Nacido no esta dentro del rango"},
            {{{SiteOfOccurrence, "8"}}, SiteOfOccurrence, "Codigo de Sitio Ocurrencia no existe"},
            {{{Weeks, "45"}}, Weeks, "Duracion del embarazo no esta dentro del rango"},
            {{{ResidenceDepartment, "00"}}, ResidenceDepartment, "Codigo de Departamento no existe"},
            {{{OriginDepartment, "00"}, {OriginProvince, "77"}}, OriginProvince, "Codigo de Continente no Existe"},
            {{{OriginDepartment, "00"}, {OriginDistrict, "98"}}, OriginDistrict, "Codigo de Pais no Corresponde"},
            {{{ChildrenAlive, "0"}}, ChildrenAlive, "Numero de Hijos Vivos no puedes ser Nulo"},
            {{{Pregnancies, "-1"}}, Pregnancies, " Total de embarazos Invalido\n No esta dentro del Rango( 1-20)"},
            {{{Pregnancies, "100"}}, Pregnancies, " Total de embarazos Invalido\n No esta dentro del Rango( 1-20)"},
            {{{OfficeProvince, "77"}}, OfficeProvince, "Codigo de Provincia no Corresponde"},
            {{{BirthDay, "31"}, {BirthMonth, "2"}, {InscriptionYear, "2027"}},
             InscriptionYear,
             "Año de Inscripcion Invalido"},
            {{{BirthDay, "29"}, {BirthMonth, "2"}, {BirthYear, "2023"}}, BirthDay, "Fecha de Nacimiento Invalido"},
            {{{InscriptionDay, "31"}, {InscriptionMonth, "4"}}, InscriptionDay, "Fecha de Inscripcion Invalida"},
            {{{InscriptionDay, "4"}, {Attendant, "7"}},
             InscriptionDay,
             "Fecha de Inscripcion 04/03/2024 debe ser Mayor o igual a la Fecha de Nacimiento 05/03/2024"},
        },
        Use::Entry);
}

// Each objection here comes from two answers read together, hence the true passed for
// betweenAnswers. The literacy text is expected from both directions: "2" with schooling "2", and
// the sound "1" with schooling "0".
TEST_F(SaveChecksTest, RefusesAnswersThatContradictEachOther) {
    const char* const literacy = "NIVEL DE INSTRUCCION NO CORRESPONDE\nCON LA PREGUNTA 'SABE LEER Y ESCRIBIR'";
    expectObjections(
        {
            {{{SiteOfOccurrence, "3"}, {Attendant, "7"}},
             SiteOfOccurrence,
             "EL SITIO DE OCURRENCIA NO CORRESPONDE\nCON LA PERSONA QUE ATIENDE EL PARTO"},
            {{{SiteOfOccurrence, "4"}, {Attendant, "9"}, {TypeOfBirth, "2"}},
             TypeOfBirth,
             "EL TIPO DE PARTO NO CORRESPONDE\nCON LA PERSONA QUE ATIENDE EL PARTO"},
            {{{SiteOfOccurrence, "5"}, {Attendant, "8"}, {Condition, "2"}},
             Condition,
             "LA CONDICION DE PARTO NO CORRESPONDE\nCON LA PERSONA QUE ATIENDE EL PARTO"},
            {{{SiteOfOccurrence, "5"}, {Attendant, "6"}, {Condition, "3"}},
             Condition,
             "LA CONDICION DE PARTO NO CORRESPONDE\nCON EL SITIO DE OCURRENCIA"},
            {{{Literacy, "2"}, {Schooling, "2"}}, Schooling, literacy},
            {{{Schooling, "0"}}, Schooling, literacy},
            {{{MotherAge, "15"}, {Schooling, "6"}},
             MotherAge,
             "LA EDAD DE LA MADRE NO CORRESPONDE\nCON EL NIVEL DE INSTRUCCION"},
            {{{Occupation, "3"}, {Schooling, "4"}},
             Occupation,
             "LA OCUPACION DE LA MADRE NO CORRESPONDE\nCON EL NIVEL DE INSTRUCCION"},
        },
        Use::Entry, true);
}

// The form number "1" is far short of nine digits, yet the objection is to the sex: a modification
// does not check the number. Age 99, which an entry accepts, is refused here because the stored
// age passed along is 0.
TEST_F(SaveChecksTest, ACorrectionHasItsOwnWordsAndKeepsOnlyAStoredUnknownAge) {
    expectObjections(
        {
            {{{FormNumber, "1"}, {Sex, "3"}}, Sex, "Tipo Sexo Invalido"},
            {{{ResidenceDistrict, ""}}, ResidenceDistrict, "Codigo de Distrito no puede ser Nulo"},
            {{{MotherAge, "99"}}, MotherAge, "Edad de la Madre no esta dentro del rango"},
        },
        Use::Modification);
    // The same answer passes once the stored age is itself 99.
    EXPECT_FALSE(examine({{MotherAge, "99"}}, Use::Modification, 99));
}

} // namespace
} // namespace quorvane::births
