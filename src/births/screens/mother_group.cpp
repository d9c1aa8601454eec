/*
 * Puts the mother's questions on the shared form and keeps the finished layout in one item. The
 * helper methods create the boxes through `form_`, attach checks and key handlers to them and
 * return what the constructor arranges. Later steps find boxes by their Field, so the order of
 * creation matters and differs from the order on the screen. Several boxes behave differently on a
 * new record than on a stored one, which `isEntry()` tells.
 */
#include "births/screens/mother_group.h"

#include "births/field_checks.h"
#include "births/screens/columns.h"
#include "births/screens/pregnancies.h"
#include "catalogs/screens/searches.h"

namespace quorvane::births {

using namespace forms;
using registers::Level;
using site::nacidviv;

MotherGroup::MotherGroup(BirthForm& form) : form_(form) {
    // The captions stand in the order of the codes: 1 is SI and 2 is NO, as the refusal says.
    const Item literacy = form.either(Field::Literacy, "txtleerEsc", nacidviv.a12leeescr, {"SI", "NO"},
                                      Verdict::refuse(" Codigo Invalido (solo 1='Si' o 2= 'No')"));
    const auto& maritalStatus =
        form.coded(Field::MaritalStatus, {"txtcodesconyu", "txtDescripcio", nacidviv.a17codecm, site::estconyuge},
                   Verdict::refuse(" Codigo de Estado Conyugal Invalido"));

    // A search in one place sends the cursor on to the next question, which must be there first.
    const Item work = occupation();
    // This call looks up the occupation box, and residence() looks up the department made here.
    // Hence occupation, birthplace, residence, although the screen shows the residence first. The
    // braced list below is evaluated from left to right, so residence() runs after this line.
    const Item born = birthplace();
    item_ =
        group("Cont3", "DATOS DE LA MADRE",
              {titled("Cont9", "10. Apellidos y Nombres", {}, {names()}),
               line({cell("11. Edad", age(), "_11"), cell("12. Sabe Leer y Escribir", literacy, "_12"),
                     cell("13. Nivel de Instruccion", schooling(), "_13")}),
               residence(), born,
               line({cell("16. Ocupacion", work, "_16", 2), cell("17. Estado Conyugal", maritalStatus.item(), "_17")}),
               pregnancies(form)});
}

Item MotherGroup::names() {
    // Only the first surname drops its backspace guard on a new record; the other two names keep
    // theirs in both cases.
    Box& firstSurname = form_.name("Text3", nacidviv.a10apllptm, {.backspaceGuard = !form_.isEntry()});
    form_.track(Field::MotherSurname, firstSurname);
    return nameLine(firstSurname, form_.name("Text4", nacidviv.a10apllmtm, {.backspaceGuard = true}),
                    form_.name("Text5", nacidviv.a10nommadr, {.backspaceGuard = true}));
}

Item MotherGroup::age() {
    Box& box = form_.number(Field::MotherAge, "txtedad", nacidviv.a11eddmdre);
    // The check reads the limits and `storedAge_` when it runs, not now. It holds `this`, so the
    // group must stay at its address for as long as the box can be checked.
    box.setCheck(
        [&box, this] { return checkMotherAge(box.number(), form_.limits().motherAge, form_.host.use, storedAge_); });
    // Each loaded record replaces the age that the check above is given; before the first load it
    // is 0.
    form_.boxes.onLoad(
        [this](const table::RowView& row) { storedAge_ = static_cast<int>(row.integer(nacidviv.a11eddmdre)); });
    return box;
}

Item MotherGroup::schooling() {
    const QString none = QString::number(unspecified);
    // The record holds two digits and the box shows one: "03" is shown as "3", and a typed "3" is
    // stored as "03". Dropping the first character loses nothing only while it is a zero. The
    // unspecified code is shown as a blank, and a blank is stored as that code, so the column is
    // not left empty.
    const registers::StoredForm blankForNone{
        .shown = [none](const QString& stored) { return stored == none ? QString() : stored.mid(1); },
        .stored =
            [none](const QString& typed) { return typed.trimmed().isEmpty() ? none : text::zeroPadded(typed, 2); },
    };
    return form_
        .coded(Field::Schooling,
               {.name = "txtcodnivel",
                .descriptionName = "txtDescripcio",
                .column = nacidviv.a13codni,
                .catalog = site::nivinstruccion,
                .takesBlank = form_.isEntry(),
                .form = blankForNone},
               Verdict::refuse(" Codigo de Nivel de", " Instruccion Invalido"))
        .item();
}

Item MotherGroup::occupation() {
    const auto& answer =
        form_.coded(Field::Occupation, {"txtcodocupa", "txtDescripcio", nacidviv.a16codoma, site::grupocupacion},
                    Verdict::refuse(" Codigo de Ocupacion Invalido"));
    Box& box = answer.box();
    form_.endsPlaceSearch(box);
    // The search returns nothing when no occupation was picked; the box and the cursor then stay
    // as they were. The marital status box is looked up when the key is pressed. The flag is set
    // before the search opens, and this handler does not reset it.
    box.onKey(Qt::Key_F2, [&box, this] {
        form_.cursor().LFLAGVALIDACION1 = true;
        if (const auto digit = catalogs::frmbusocupa(form_.host.screen.desk(), form_.host.site)) {
            box.type(*digit);
            form_.cursor().moveTo(form_.box(Field::MaritalStatus));
        }
    });
    // F2 works on stored records too; only the hint is left out.
    return form_.isEntry() ? row({answer.item(), hint("F2-Buscar")}) : answer.item();
}

Item MotherGroup::residence() {
    auto& place = form_.place(
        Field::ResidenceDepartment,
        {.columns = {nacidviv.a14rhmdep, nacidviv.a14rhmprov, nacidviv.a14rhmdist}, .hintName = "LBLF2BUS14"});
    place.afterPick(form_.box(Field::OriginDepartment));
    if (form_.isEntry())
        place.box(Level::Department).keepSuspension();
    return titled("_14", "14. Residencia Habitual", {place.hint()}, {placeLine(place)});
}

Item MotherGroup::birthplace() {
    auto& place =
        form_.place(Field::OriginDepartment, {.columns = {nacidviv.a15lnmdep, nacidviv.a15lnmprov, nacidviv.a15lnmdist},
                                              .rules = {.takesAbroad = true},
                                              .hintName = "lblf2bus15",
                                              .abroadCaption = "Extranjera",
                                              .abroadEmptiesNothing = true});
    // Either level can change the answer of `isAbroad()`, so both refresh the hint, which is
    // visible only for a place abroad.
    for (const Level level : {Level::Department, Level::Province})
        place.box(level).onChanged([&place] { place.hint().setVisible(place.isAbroad()); });
    place.afterPick(form_.box(Field::Occupation));
    form_.endsPlaceSearch(place.box(Level::Department));
    if (form_.isEntry())
        place.box(Level::District).onKey(Qt::Key_Escape, form_.host.goToCancel);
    return titled("_15", "15. Lugar de Nacimiento", {hint("Si es Extranjera (Departamento=00)"), gap(12), place.hint()},
                  {placeLine(place)});
}

} // namespace quorvane::births
