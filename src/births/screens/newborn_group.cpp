/*
 * Puts the form number, sex, birth date, place, locality and weight of the child on the shared
 * form. The place and the locality are linked: picking one moves the cursor on, and the weight is
 * where both paths end. On a stored record the locality's name follows its code through the
 * catalog, with the loaded name as a fallback, while on a new record that link is not made.
 */
#include "births/screens/newborn_group.h"

#include "births/field_checks.h"
#include "births/screens/columns.h"
#include "registers/form_number.h"

namespace quorvane::births {

using namespace forms;
using site::nacidviv;

NewbornGroup::NewbornGroup(BirthForm& form)
    : form_(form),
      place_(form.place(Field::BirthDepartment, {.columns = {nacidviv.a3coddep, nacidviv.a3codprov, nacidviv.a3coddist},
                                                 .hintName = "LBLF2BUS3",
                                                 .searchesFromProvince = true})),
      locality_(form.boxes, place_,
                {.codeColumn = nacidviv.a5codesta,
                 .nameColumn = nacidviv.a5otrsito,
                 .searchesUnspecifiedDistrict = !form.isEntry(),
                 .nameBox = {.upperCase = form.isEntry(), .selectsOnEntry = false, .keepsValidation = true},
                 .nameForm = storedTrimmed()}) {
    const auto& born =
        form.date(Field::BirthDay, {.column = nacidviv.a2fechanac, .names = {"txtdianac", "txtmesnac", "txtanonac"}});
    // Made ahead of its turn on the screen, because both searches below need the weight box as a
    // target.
    Box& grams = weight();
    place_.afterPick(locality_.code, grams);
    locality_.afterPick(grams);
    // A name changed by hand no longer belongs to the code beside it, so the code goes.
    locality_.name.onChanged([this] { locality_.code.clear(); });
    if (!form.isEntry())
        nameStoredLocalities();

    item_ = group("Cont2", "DATOS DEL NACIDO VIVO",
                  {line({cell("Nº Ficha", formNumber()), cell("1. Sexo", sex(), "_1"),
                         cell("2. Fecha de Nacimiento", born.item(), "_2")}),
                   titled("_3", "3. Lugar de Nacimiento", {place_.hint()}, {placeLine(place_)}),
                   line({detail("Localidad", row({locality_.item(), hint("F2-Buscar")}), 2),
                         cell("4. Peso ", row({grams, hint("En Gramos ")}), "_4")})});
}

Box& NewbornGroup::formNumber() {
    Box& box = form_.number(Field::FormNumber, "txtnumformat", nacidviv.numformat,
                            {.tip = "Numero Correlativo impreso en la Ficha", .selectsOnEntry = false});
    // A new number is checked against the register of births. On a stored record the box is kept
    // closed instead, so no check is attached.
    if (form_.isEntry())
        box.setCheck([&box, this] { return registers::checkFormNumber(form_.host.site, site::births, box.text()); });
    else
        form_.boxes.keepClosed(box);
    return box;
}

Item NewbornGroup::sex() {
    // Both verdicts refuse the same answers; only the wording differs.
    const Verdict refusal = form_.isEntry() ? Verdict::refuse("Tipo de Sexo Invalido.", "(solo 1=Hombre o 2=Mujer)")
                                            : Verdict::refuse("Tipo de Sexo Invalido (solo 1 o 2)");
    const Item item = form_.either(Field::Sex, "txtsexo", nacidviv.a1sexo, {"Hombre", "Mujer"}, refusal);
    if (form_.isEntry())
        form_.box(Field::Sex).onLeft([this] { form_.host.screen.hideValidation(); });
    return item;
}

Box& NewbornGroup::weight() {
    Box& box = form_.number(Field::Weight, "txtpeso", nacidviv.a4peso);
    box.setCheck([&box, this] { return checkWeight(box.number(), form_.limits().weight, form_.host.use); });
    form_.endsPlaceSearch(box);
    return box;
}

/// A stored code shows the name that the catalog has for it now. If the catalog has dropped it, the record's own name
/// is the only one left, and a save must not erase it.
void NewbornGroup::nameStoredLocalities() {
    // A blank code leaves the name alone, so a locality recorded by name only keeps it. For a code
    // missing from the catalog, the loaded name returns only if the code is the loaded one;
    // another unknown code empties the name.
    const auto showName = [this] {
        const QString code = locality_.code.trimmed();
        if (!code.isEmpty())
            locality_.name.setText(
                place_.catalog().centre(code).value_or(code == storedCode_ ? storedName_ : QString()));
    };
    locality_.code.onChanged(showName);
    // Code and name must be remembered before `showName` runs, or the fallback would still compare
    // with the previous record. The explicit call sets the name from the new pair, whatever a
    // change of code during the load made of it.
    form_.boxes.onLoad([this, showName](const table::RowView& row) {
        storedCode_ = text::trimmed(row, nacidviv.a5codesta);
        storedName_ = text::of(row, nacidviv.a5otrsito);
        showName();
    });
}

} // namespace quorvane::births
