/*
 * Runs block 3 of the certificate, where earlier answers decide which later ones can be given. The
 * unit of the age opens or closes schooling, work and occupation; age and unit together govern the
 * marital status; the answer on work governs the occupation again. deceased() reads the boxes at
 * each call, so the rules here and in the blocks that hold a reference to this one see what is
 * typed at that moment. ageOfStatus_ remembers the age that goes with the marital status, and
 * clearing or loading the sheet has to renew it.
 */
#include "deaths/screens/deceased_block.h"

#include "catalogs/screens/searches.h"

namespace quorvane::deaths {

using namespace forms;
using catalogs::AgeUnit;
using site::defunciones;

// sheet_ must stay declared before sexes_ and occupations_, whose default initialisers read
// sheet_.site.
DeceasedBlock::DeceasedBlock(Sheet& sheet)
    : sex(sheet.boxes.digits("txtsexo", defunciones.da31sexo)), sheet_(sheet),
      sexName_(sheet.boxes.display("txtdessexo")), age_(sheet.boxes.digits("txtedad", defunciones.da32edad)),
      unit_(sheet.boxes, {.name = "txttiempo",
                          .descriptionName = "txtdestiempo",
                          .column = defunciones.da32tiem,
                          .catalog = site::tiempo,
                          .helpName = "Cntayuda2",
                          .helpTitle = "Periodo",
                          .refusal = Verdict::refuse(" Codigo Invalido", " ")}),
      maritalStatus_(sheet.boxes, {.name = "txtcodesconyu",
                                   .descriptionName = "txtDesconyu",
                                   .column = defunciones.da33conyu,
                                   .catalog = site::estconyugedef,
                                   .helpName = "Cntayuda4",
                                   .helpTitle = "Estado Conyugal",
                                   .refusal = Verdict::refuse(" Codigo de Estado Conyugal Invalido"),
                                   .byDefault = "9"}),
      schooling_(sheet.boxes, {.name = "txtcodnivel",
                               .descriptionName = "txtdesnivel",
                               .column = defunciones.da34codniv,
                               .catalog = site::nivinstrucciondef,
                               .helpName = "Cntayuda3",
                               .helpTitle = "Nivel Instruccion",
                               .refusal = Verdict::refuse(" Codigo de Nivel de Instruccion Invalido"),
                               .byDefault = "99"}),
      worked_(sheet.boxes, {.name = "txttrabaja",
                            .descriptionName = "txtdestrabaja",
                            .column = defunciones.da35sino,
                            .catalog = site::t35,
                            .helpName = "Cntayuda6",
                            .byDefault = "9"}),
      occupation_(sheet.boxes.digits("txtcodocupa", defunciones.da35codocu)),
      occupationName_(sheet.boxes.display("txtdesocupa")) {
    connectSex();
    connectAge();
    connectOccupation();
    maritalStatus_.box().setCheck([this] { return checkMaritalStatus(); });
    worked_.box().setCheck([this] { return checkWorked(); });
    for (Box* box : {&sex, &age_, &worked_.box(), &occupation_}) {
        sheet.skipChecksOver(*box);
        // Any change in one of these boxes lowers the flag that searchOccupation raises. The
        // capture refers to the screen's own cursor, not to a copy, so the change is seen by the
        // whole screen.
        box->onChanged([&cursor = sheet.screen.cursor()] { cursor.LFLAGVALIDACION1 = false; });
    }
}

Item DeceasedBlock::item() const {
    return sheet_.block("Cnt3DatFalle", "3. Datos del Fallecido",
                        questions({
                            {"Sexo", row({sex, sexName_, "Edad", age_, unit_.box(), unit_.description()})},
                            {"Estado Conyugal", maritalStatus_.item()},
                            {"Nivel de Instruccion", schooling_.item()},
                            {"Trabajaba?", worked_.item()},
                            {row({"Ocupacion", stretch(), "En que:"}), row({occupation_, occupationName_})},
                        }),
                        // Both say how the occupation is answered; beside its box they left its name no room.
                        row({hint("(999 = No Especificado)"), gap(), hint("F2-Busqueda")}));
}

// Keeps nothing between calls: code that changes a box and then needs the new age has to call this
// again, as the check of the unit does.
Deceased DeceasedBlock::deceased() const {
    return {sex.trimmed(), catalogs::Age::ofDeceased(age_.number(), unit_.code())};
}

void DeceasedBlock::connectSex() {
    sex.onChanged([this] { sexName_.setText(deceased().sexName()); });
    sex.setCheck([this] { return checkSex(sex.trimmed()); });
    registers::addHelpList("Cntayuda1", "Tipo Sexo", sex, sexes_);
}

// The unit box comes and goes: entering or leaving the age shows it, entering the schooling or
// clearing the sheet hides it. It is shown on leaving the age too, so that it is there to be
// answered next.
void DeceasedBlock::connectAge() {
    Box& unit = unit_.box();
    keepRoom(unit);
    age_.onEntered([&unit] { unit.show(); });
    age_.onLeft([&unit] { unit.show(); });
    schooling_.box().onEntered([&unit] { unit.hide(); });

    age_.setCheck([this] { return checkAgeNumber(age_.trimmed()); });
    unit.onChanged([this] { followUnit(); });
    // followAge comes first because the number may have changed while the unit stayed the same,
    // and then followUnit has not run. Going from 30 to 10 in the same unit is noticed here.
    unit.setCheck([this] {
        followAge();
        if (unit_.box().isBlank())
            return Verdict::refuse(" Debe especificar el periodo de la Edad");
        if (Verdict verdict = unit_.check(); !verdict.passes)
            return verdict;
        // followUnit empties the number when the unit changes; this catches a number typed after
        // the unit was chosen. The age is then read anew for the last check.
        if (deceased().age.unit == AgeUnit::NotStated)
            age_.clear();
        return checkAgeInUnit(deceased().age);
    });

    // Without the reset, the first age of the next certificate would be compared with that of the
    // previous one.
    sheet_.boxes.onClear([this] {
        unit_.box().hide();
        ageOfStatus_ = {};
    });
    sheet_.boxes.onLoad([this](const table::RowView&) {
        if (deceased().age.unit == AgeUnit::NotStated && age_.number() == 0)
            age_.clear();
        // The loaded age counts as the one for which the loaded marital status was given.
        // Otherwise the next followAge would find a new pair and empty a status that still fits.
        // The number is read after the clearing above, so it is what the box now holds.
        ageOfStatus_ = {age_.number(), unit_.code()};
    });
}

void DeceasedBlock::connectOccupation() {
    sheet_.boxes.keepClosed(occupation_);
    sheet_.boxes.onClear([this] { occupation_.setEnabled(false); });
    // The name of the occupation has no column of its own here, so it is looked up again from the
    // loaded code.
    sheet_.boxes.onLoad([this](const table::RowView&) { setOccupation(occupation_.text()); });

    occupation_.setCheck([this] { return checkOccupation(); });
    occupation_.onLeft([this] { sheet_.screen.hideValidation(); });
    occupation_.onKey(Qt::Key_F2, [this] { searchOccupation(); });
    // Return lowers the flag raised by the F2 search. The result is false for each key, Return
    // included.
    occupation_.onKey([this](const Key& key) {
        if (key.is(Qt::Key_Return))
            sheet_.screen.cursor().LFLAGVALIDACION1 = false;
        return false;
    });
}

/// Of a baby, or of someone whose age is unknown, schooling and work are not asked.
void DeceasedBlock::followUnit() {
    const AgeUnit unit = deceased().age.unit;
    // While the typed code gives no unit, the answers that depend on it keep their contents and
    // their state.
    if (unit == AgeUnit::None)
        return;
    if (unit == AgeUnit::NotStated)
        age_.clear();
    // Years empties the three answers and opens them; another unit fills in 99, 9 and 999 and
    // closes them. Either way, what was typed there before is replaced.
    const bool asked = unit == AgeUnit::Years;
    schooling_.box().type(asked ? "" : "99");
    worked_.box().type(asked ? "" : "9");
    setOccupation(asked ? "" : "999");
    for (Box* box : {&schooling_.box(), &worked_.box(), &occupation_})
        box->setEnabled(asked);
    // The unit is part of the remembered pair, so a new unit also empties the marital status.
    followAge();
}

// std::exchange stores the new pair and hands back the old one, so the status is emptied once for
// each change: going from 30 to 10 empties it, and a second call at 10 leaves it alone. Whether
// the box is open is decided at each call, changed or not.
void DeceasedBlock::followAge() {
    const std::pair age{age_.number(), unit_.code()};
    if (std::exchange(ageOfStatus_, age) != age)
        maritalStatus_.box().type("");
    maritalStatus_.box().setEnabled(deceased().couldMarry());
}

// The catalog's refusal goes first; the rule on status and age is asked only about a code that has
// passed.
Verdict DeceasedBlock::checkMaritalStatus() {
    Verdict verdict = maritalStatus_.check();
    return verdict.passes ? checkStatusForAge(maritalStatus_.code(), deceased()) : verdict;
}

Verdict DeceasedBlock::checkWorked() {
    Verdict verdict = worked_.check();
    if (verdict.passes) {
        // Of the accepted answers only 1 opens the occupation. When the box ends up closed, code
        // and name are emptied, so an occupation given under an earlier answer does not remain. A
        // refused answer changes nothing.
        occupation_.setEnabled(worked_.code() == "1");
        if (!occupation_.isEnabled())
            setOccupation("");
    }
    return verdict;
}

// A blank becomes 999 before the catalog is asked, so it is looked up like a typed code. This is
// also where a typed code gets its name.
Verdict DeceasedBlock::checkOccupation() {
    setOccupation(occupation_.isBlank() ? "999" : occupation_.text());
    return occupations_.describe(occupation_.text()) ? Verdict::pass()
                                                     : Verdict::refuse(" Codigo de Ocupacion Invalido");
}

/// The catalog is large, so the description does not follow each key.
void DeceasedBlock::setOccupation(const QString& code) {
    occupation_.setText(code);
    // A code that the catalog lacks leaves the name empty, so the name of the previous code cannot
    // stay beside it.
    occupationName_.setText(occupations_.describe(code).value_or(""));
}

// The flag goes up before the search opens. If nothing is chosen, the code and the cursor stay
// where they were; a choice fills in code and name and moves the cursor on.
void DeceasedBlock::searchOccupation() {
    Cursor& cursor = sheet_.screen.cursor();
    cursor.LFLAGVALIDACION1 = true;
    if (const auto glo_cocupa = catalogs::frmbuscodocudef(sheet_.screen.desk(), sheet_.site)) {
        setOccupation(*glo_cocupa);
        cursor.next();
    }
}

} // namespace quorvane::deaths
