/*
 * Builds the questions about the delivery for page 1 and those about the attendant and the
 * facility for page 2. Both halves hang on the site of occurrence: its code and description tell
 * the facility search which type to look for, and its description is shown beside the facility's
 * code. The constructor makes the boxes that both halves share first, then lays out each half once
 * and keeps the two items for the panel to place.
 */
#include "births/screens/delivery_group.h"

#include "births/field_checks.h"
#include "births/screens/columns.h"
#include "forms/theme.h"

namespace quorvane::births {

using namespace forms;
using site::nacidviv;

DeliveryGroup::DeliveryGroup(BirthForm& form)
    : form_(form), siteOfOccurrence_(form.coded(Field::SiteOfOccurrence,
                                                {"txtcodsitocu", "txtDesitocu", nacidviv.a5codtiest, site::sitocurr},
                                                Verdict::refuse(" Codigo de Sitio Ocurrencia Invalido"))),
      attendantSurname_(form.name("Text1", nacidviv.a19patappa)),
      facility_(
          form.boxes,
          {.nameColumn = nacidviv.a19adirecc,
           .codeColumn = nacidviv.a19codest,
           .type =
               [this] {
                   // Read at each call, not when the group is built, so the search follows the
                   // present answer to question 5: a code of 1 goes out as 01, with its
                   // description. The lambda holds this group's address, so the group must not be
                   // moved.
                   return Entry{text::zeroPadded(siteOfOccurrence_.code(), 2), siteOfOccurrence_.description().text()};
               },
           .fruitlessSearchKeepsCode = form.isEntry(),
           .nameBox = {.keepsValidation = true},
           .nameForm = storedTrimmed()}),
      questions_(makeQuestions()), attendance_(makeAttendance()) {}

Item DeliveryGroup::makeQuestions() {
    const auto& attendant =
        form_.coded(Field::Attendant, {"txtCodAtePar", "txtDesattpart", nacidviv.a6codati, site::attparto},
                    Verdict::refuse(" Codigo de Atencion de Parto Invalido"));
    const auto& type =
        form_.coded(Field::TypeOfBirth, {"txtcodtipar", "txtDestippart", nacidviv.a7codtpar, site::tipparto},
                    Verdict::refuse(" Codigo de Tipo de Parto Invalido"));
    const auto& condition =
        form_.coded(Field::Condition, {"txtcodconpar", "txtDesconpa", nacidviv.a8codtcon, site::condpart},
                    Verdict::refuse(" Codigo de Condicion de Parto Invalido"));
    Box& weeks = form_.number(Field::Weeks, "txtdurapar", nacidviv.a9sdurac);
    // The limits are read anew at each check, so a change to them reaches a form that is already
    // open.
    weeks.setCheck([&weeks, this] { return checkWeeks(weeks.number(), form_.limits().weeks, form_.host.use); });

    // The paper form asks for the facility here too. It is keyed on page 2 alone.
    auto& facilities = form_.host.screen.add<List>("Combo1");
    // The list is added to the screen and not to form_.boxes, and it has no column, so it takes no
    // part in loading or storing.
    facilities.setEnabled(false);
    setRole(facilities, "inert");

    // The facility cell covers the second and third columns: 259 + 355 pixels and one gutter of 10
    // make 624.
    return group(
        "Cont1", "DATOS DEL PARTO",
        {line({cell("5.Sitio de Ocurrencia", siteOfOccurrence_.item(), "_5"),
               {.label = "Nombre Establecimiento de Salud (Hospital.C.Salud,P.Salud)",
                .boxes = grow(facilities),
                .name = "nombestabsalud",
                .columns = 2,
                .wholeLabel = true}}),
         line({cell("6. Atendio el parto", attendant.item(), "_6"), cell("7. Tipo de Parto", type.item(), "_7"),
               cell("8. Condicion de Parto", condition.item(), "_8")}),
         line({cell("9. Duracion del embarazo", row({weeks, hint("( En Semanas )")}), "_9")})});
}

Item DeliveryGroup::makeAttendance() {
    // Up leads from the first box of page 2 back to page 1. The box for Sex is looked up when the
    // key is pressed, so it need not exist yet when this group is built.
    attendantSurname_.onKey(Qt::Key_Up, [this] { form_.cursor().moveTo(form_.box(Field::Sex)); });

    Display& type = form_.boxes.display("txttipoesta");
    // The type is no answer of its own: it repeats the description of question 5 as it stands when
    // the code changes, and goes blank with the code.
    facility_.code().onChanged([&type, this] {
        type.setText(facility_.code().isBlank() ? QString() : siteOfOccurrence_.description().text());
    });

    const Item names = nameLine(attendantSurname_, form_.name("Text11", nacidviv.a19patapma),
                                form_.name("Text13", nacidviv.a19patnomb));
    return group("Cont3", "PERSONA QUE ATENDIO EL PARTO",
                 {titled("personaatendioparto", "Apellidos y Nombres", {}, {names}), gap(),
                  titled("lugaratencion", "Lugar de Atencion", {hint("F2-Busqueda")},
                         {line({detail("Nombre de Establecimiento", facility_.name(), 2)}),
                          line({detail("Codigo", facility_.code()), cell("Tipo", type)})})});
}

} // namespace quorvane::births
