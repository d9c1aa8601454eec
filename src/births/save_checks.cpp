/*
 * Examines a birth before it is saved and returns the first objection, if there is one. An
 * Examination reads the limits once and then goes through newborn, delivery, mother, inscription
 * and dates. These share one finding, which the first failed test sets and later ones leave alone,
 * so the order of the calls decides which message is shown. The order of the Field values matters
 * too, since the parts of a date or place are reached by adding to the first. Contradictions
 * between answers are sought only when no single test has failed.
 */
#include "births/save_checks.h"

#include "births/consistency.h"
#include "births/field_checks.h"
#include "catalogs/answers.h"
#include "registers/form_number.h"
#include "registers/place_checks.h"
#include "registers/typed_date.h"

namespace quorvane::births {
namespace {

using registers::firstYear;

/// A message as the entry screen words it and, where that differs, as the modification screen does.
struct Wording {
    const char* entry;
    // Takes the entry text when only one is given, so a message that is the same on both screens
    // is written once.
    const char* modification = entry;
};

struct PlaceWording {
    Wording noDepartment{"Codigo de Departamento no puede estar vacio", "Codigo de Departamento no puede ser Nulo"};
    // Has no default, unlike its neighbours, so each use of place() has to supply it.
    const char* badDepartment;
    Wording noProvince{"Codigo de Provincia no puede estar vacio", "Codigo de Provincia no puede ser Nulo"};
    Wording noDistrict{"Codigo de Distrito no puede estar vacio", "Codigo de Distrito no puede ser Nulo"};
    const char* badDistrict = "Codigo de Distrito no Corresponde";
};

/// Runs every test in its turn, and keeps the first that fails.
class Examination {
public:
    // Keeps references to the site and the certificate, which must both outlive it.
    Examination(const site::Site& site, const Certificate& certificate, Use use)
        : site_(site), certificate_(certificate), use_(use), limits_(catalogs::readLimits(site)), places_(site) {}

    void newborn();
    void delivery();
    // The age that the record already had, which decides whether the code for an unspecified age
    // may stay.
    void mother(int storedAge);
    void inscription();
    void dates();

    // Empty as long as no test has failed.
    [[nodiscard]] const Finding& finding() const { return finding_; }

private:
    // Throws when the box is absent from the map, so the caller must fill in each one, with empty
    // text if need be.
    const QString& typed(Field field) const { return certificate_.at(field); }
    // Empty text and text that is no number both give 0, which a range that starts at 1 refuses.
    int number(Field field) const { return typed(field).toInt(); }
    bool within(Field field, int first, int last) const { return Bounds{first, last}.hold(number(field)); }
    // Relies on day, month and year standing in that order in Field.
    registers::TypedDate date(Field day) const { return {typed(day), typed(day + 1), typed(day + 2)}; }
    const char* worded(Wording wording) const { return use_ == Use::Entry ? wording.entry : wording.modification; }

    // Codes are looked up with two digits: a typed 3 is sought as 03.
    bool listed(Field field, const site::CodeTable& catalog) const {
        return catalogs::Answers(site_, catalog).describe(text::zeroPadded(typed(field), 2)).has_value();
    }

    // Does not stop the examination. The arguments of later calls are still worked out after a
    // failure, so each test must cope with boxes that were already found empty or wrong.
    void require(Field field, bool holds, const QString& complaint) {
        if (!holds && !finding_)
            finding_ = Objection{field, complaint};
    }
    void filled(Field field, Wording empty) { require(field, !typed(field).isEmpty(), worded(empty)); }
    // Emptiness is tested first, because an empty box usually fails the second test as well and
    // would otherwise be called invalid.
    void valid(Field field, Wording empty, bool holds, Wording invalid) {
        filled(field, empty);
        require(field, holds, worded(invalid));
    }
    // The text for an unlisted code is the same on both screens.
    void coded(Field field, Wording empty, const site::CodeTable& catalog, const char* unlisted) {
        valid(field, empty, listed(field, catalog), {unlisted});
    }
    void place(Field first, const PlaceWording& wording);

    // The order of the members counts: limits and places are built from the site when the object
    // is made.
    const site::Site& site_;
    const Certificate& certificate_;
    Use use_;
    catalogs::Limits limits_;
    catalogs::Places places_;
    Finding finding_;
};

// Tests department, province and district in that order, so the widest level that fails is the one
// reported. `first` must be the department of its place, as the other two are taken from the boxes
// after it.
void Examination::place(Field first, const PlaceWording& wording) {
    using registers::Level;
    // Only the mother's origin may lie abroad. For the other places a code from abroad is left to
    // fail the ordinary rules.
    const registers::PlaceRules rules{.takesAbroad = first == Field::OriginDepartment};
    const registers::TypedPlace codes{typed(first), typed(first + 1), typed(first + 2)};
    const auto known = [&](Level level) { return rules.check(level, codes, places_).passes; };
    // Abroad, the second and third boxes are spoken of as continent and country, so their messages
    // change.
    const bool abroad = rules.isAbroad(codes);
    valid(first, wording.noDepartment, known(Level::Department), {wording.badDepartment});
    valid(first + 1, wording.noProvince, known(Level::Province),
          {abroad ? "Codigo de Continente no Existe" : "Codigo de Provincia no Corresponde"});
    valid(first + 2, wording.noDistrict, known(Level::District),
          {abroad ? "Codigo de Pais no Corresponde" : wording.badDistrict});
}

void Examination::newborn() {
    // This is the last chance: a stored form number can never be changed.
    if (use_ == Use::Entry) {
        // Only a new record has its number tested; a stored one is not looked at again.
        const text::Verdict verdict = registers::checkFormNumber(site_, site::births, typed(Field::FormNumber));
        require(Field::FormNumber, verdict.passes, verdict.lines());
    }
    valid(Field::Sex, {"El Campo 'Tipo Sexo' no puede estar vacio", "Tipo Sexo no puede ser nulo"},
          isOneOrTwo(typed(Field::Sex)), {"Tipo de Sexo Invalido", "Tipo Sexo Invalido"});
    // Only the range of each part is seen to here. A day 31 in month 2 gets through, and is caught
    // in dates().
    valid(Field::BirthDay, {"Campo 'Dia de Nacimiento' no puede estar vacio", "Dia de Nacimiento no puede ser Nulo"},
          within(Field::BirthDay, 1, 31), {"Dia de Nacimiento Invalido"});
    valid(Field::BirthMonth, {"Campo 'Mes de Nacimiento' no puede estar vacio", "Mes de Nacimiento no puede ser Nulo"},
          within(Field::BirthMonth, 1, 12), {"Mes de Nacimiento Invalido"});
    // The upper end is the current year, so a birth in a later one is refused.
    valid(Field::BirthYear, {"campo 'Año de nacimiento' no puede estar Vacio", "Año de nacimiento no puede ser Nulo"},
          within(Field::BirthYear, firstYear, site_.today().year()), {"Año de nacimiento Invalido"});
    place(Field::BirthDepartment,
          {.badDepartment = "Codigo de Departamento no Existe", .badDistrict = "Codigo de Distrito no corresponde"});
    // Only the verdict of checkWeight is used. Its text belongs to the box itself, and saving has
    // a wording of its own.
    valid(Field::Weight, {"Peso del Nacido no puede estar vacio", "Peso del Nacido no puede ser Nulo"},
          checkWeight(number(Field::Weight), limits_.weight, use_).passes,
          {"Peso del Nacido no esta dentro del rango"});
}

// Four answers are looked up in their catalogs; the weeks are a number and go by the limits.
void Examination::delivery() {
    coded(Field::SiteOfOccurrence,
          {"Codigo de Sitio Ocurrencia no puede estar vacio", "Codigo de Sitio Ocurrencia no puede ser Nulo"},
          site::sitocurr, "Codigo de Sitio Ocurrencia no existe");
    coded(Field::Attendant,
          {"Codigo de Atencion de Parto no puede estar vacio", "Codigo de Atencion de Parto no puede ser Nulo"},
          site::attparto, "Codigo de Atencion de Parto no puede ser Nulo");
    coded(Field::TypeOfBirth,
          {"Codigo de Tipo de Parto no pude estar vacio", "Codigo de Tipo de Parto no pude ser Nulo"}, site::tipparto,
          "Codigo de Tipo de Parto no Existe");
    coded(Field::Condition,
          {"Codigo de Condicion de Parto no puede estar vacio", "Codigo de Condicion de Parto no puede ser Nulo"},
          site::condpart, "Codigo de Condicion de Parto no existe");
    valid(Field::Weeks,
          {"Campo 'Duracion del embarazo' no puede estar vacio", "Duracion del embarazo no puede ser Nula"},
          limits_.weeks.hold(number(Field::Weeks)), {"Duracion del embarazo no esta dentro del rango"});
}

void Examination::mother(int storedAge) {
    filled(Field::MotherSurname,
           {"Campo 'Apellido de la Madre' no puede estar vacio", "Apellido de la Madre no puede ser Nulo"});
    // An unspecified age passes here under the same conditions as in its box, since the same
    // function decides.
    valid(Field::MotherAge, {"Campo 'Edad de la Madre' no puede estar vacio", "Edad de la Madre no puede ser Nula"},
          checkMotherAge(number(Field::MotherAge), limits_.motherAge, use_, storedAge).passes,
          {"Edad de la Madre no esta dentro del rango"});
    valid(Field::Literacy,
          {"Codigo de 'Leer o Escribir' no puede estar vacio", "Codigo de Leer o Escribir no puede ser Nula"},
          isOneOrTwo(typed(Field::Literacy)), {"Codigo de Leer o Escribir no Correspone"});
    // Has a single message, with no separate test for an empty box.
    require(Field::Schooling, listed(Field::Schooling, site::nivinstruccion),
            "Codigo de Nivel de Instruccion no existe");
    place(Field::ResidenceDepartment, {.badDepartment = "Codigo de Departamento no existe"});
    place(Field::OriginDepartment,
          {.noDepartment = {"Codigo Departamento no pùede estar vacio", "Codigo Departamento no pùede ser Nulo"},
           .badDepartment = "Codigo Departamento no existe",
           .noDistrict = {"Codigo de Distrito no puede ser Nulo"}});
    coded(Field::Occupation,
          {"Codigo de Ocupacion de la madre no puede estar vacio", "Codigo de Ocupacion de la madre no puede ser Nulo"},
          site::grupocupacion, "Codigo de Ocupacion de la madre no existe");
    coded(Field::MaritalStatus, {"Codigo de Estado Conyugal no puede ser Nulo"}, site::estconyuge,
          "Codigo de Estado Conyugal no existe");
    // An empty box and a typed 0 are refused alike, for both read as 0.
    require(Field::ChildrenAlive, number(Field::ChildrenAlive) != 0, "Numero de Hijos Vivos no puedes ser Nulo");

    // The total is worked out, not typed, so it can be what its two digits could never hold.
    require(Field::Pregnancies, within(Field::Pregnancies, 0, 99), pregnanciesOutOfRange(limits_.pregnancies).lines());
}

void Examination::inscription() {
    place(Field::OfficeDepartment, {.noDepartment = {"Codigo Departamento no pùede ser Nulo"},
                                    .badDepartment = "Codigo Departamento no Existe",
                                    .noProvince = {"Codigo de Provincia no puede ser Nulo"},
                                    .noDistrict = {"Codigo de Distrito no puede ser Nulo"}});
    valid(Field::InscriptionDay, {"Dia de Inscripcion no puede ser Nulo"}, within(Field::InscriptionDay, 1, 31),
          {"Dia de Inscripcion Invalido"});
    valid(Field::InscriptionMonth, {"Mes de Inscripcion no puede ser Nulo"}, within(Field::InscriptionMonth, 1, 12),
          {"Mes de Inscripcion Invalido"});
    // Reaches two years past the current one: if today is in 2030, 2032 passes and 2033 does not.
    valid(Field::InscriptionYear, {"Año de Inscripcion no puede ser Nulo"},
          within(Field::InscriptionYear, firstYear, site_.today().year() + 2), {"Año de Inscripcion Invalido"});
    // Covers the office's province and district and the day of inscription, which stand together
    // in Field. An objection from an earlier step has a field before these and keeps the default.
    // One raised later by dates() is not touched, even when it names the day of inscription.
    if (finding_)
        finding_->cursorFirst = finding_->field >= Field::OfficeProvince && finding_->field <= Field::InscriptionDay;
}

// Must follow the range tests, so that a part that is wrong by itself is reported in its own box
// before the date as a whole is judged.
void Examination::dates() {
    const registers::TypedDate born = date(Field::BirthDay);
    const registers::TypedDate inscribed = date(Field::InscriptionDay);
    require(Field::BirthDay, born.date().isValid(), "Fecha de Nacimiento Invalido");
    require(Field::InscriptionDay, inscribed.date().isValid(), "Fecha de Inscripcion Invalida");
    // Inscription on the day of birth is accepted. If either date is impossible, the finding is
    // already set and this comparison changes nothing.
    require(Field::InscriptionDay, born.date() <= inscribed.date(),
            "Fecha de Inscripcion " + inscribed.composed() + " debe ser Mayor o igual a la Fecha de Nacimiento " +
                born.composed());
}

} // namespace

// `storedAge` matters only to the test of the mother's age. Changing the order of these calls
// changes which of several objections is shown.
Finding firstObjection(const site::Site& site, const Certificate& certificate, Use use, int storedAge) {
    Examination examination(site, certificate, use);
    examination.newborn();
    examination.delivery();
    examination.mother(storedAge);
    examination.inscription();
    examination.dates();
    // The contradictions come last because they compare codes, which means little until each has
    // been found valid.
    return examination.finding() ? examination.finding() : firstContradiction(certificate);
}

} // namespace quorvane::births
