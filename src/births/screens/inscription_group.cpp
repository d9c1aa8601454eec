/*
 * Builds the last group of page 2: the registry office, the person inscribed, the date, the book
 * and act, and the declarant. The office and the date are made through the form and tracked, so
 * the checks before a save can see them; the other boxes come straight from the form's RecordBoxes
 * and are loaded and stored without being tracked. In entry, the declarant's box also ends the
 * form by starting the save.
 */
#include "births/screens/inscription_group.h"

#include "births/screens/columns.h"

namespace quorvane::births {

using namespace forms;
using site::nacidviv;

// The declarant does not go through form.coded(), so it gets neither a refusal nor the zero that
// is put before other coded answers.
InscriptionGroup::InscriptionGroup(BirthForm& form)
    : form_(form), declarant_(form.boxes, {.name = "txtcoddecla",
                                           .descriptionName = "txtDesclarante",
                                           .column = nacidviv.inccoddecl,
                                           .catalog = site::declarante,
                                           .box = {.selectsOnEntry = false}}) {
    auto& office =
        form.place(Field::OfficeDepartment, {.columns = {nacidviv.xxcoddep, nacidviv.xxcodprov, nacidviv.xxcoddist},
                                             .hintName = "lblf2buscivil",
                                             .searchesFromProvince = true});
    // Made ahead of the other names because the office needs it as the box that follows a pick.
    Box& firstSurname = guarded("Text1", nacidviv.insappat);
    office.afterPick(firstSurname);
    const auto& inscribed = form.date(
        Field::InscriptionDay,
        {.column = nacidviv.incfinscri,
         .wording = {.badMonth = " Numero de Mes Invalido Rango(1-12)", .notInFebruary = " Dia no corresponde a Mes"},
         .names = {"txtDiaIns", "txtmesins", "txtanoins"}});

    // Any declarant is taken, or none.
    declarant_.box().setCheck(Verdict::pass);
    // Only entry saves on leaving this box; in a modification or a query, leaving it starts
    // nothing.
    if (form.isEntry())
        declarant_.box().onLeft(form.host.save);

    const Item names =
        nameLine(firstSurname, guarded("Text11", nacidviv.insapmat), guarded("Text2", nacidviv.insnombr));
    const Item bookAndAct = row(
        {"Libro Nº", reference("Text3", nacidviv.incnlibro), gap(), "Acta Nº", reference("Text4", nacidviv.insnacta)});
    // The date is wider than the boxes of the first column: that line keeps to the width of what it holds.
    item_ = group("datosincripcion", "DATOS DE LA INSCRIPCION",
                  {titled("Cont2", "Ubicacion de la Oficina del Registro Civil", {office.hint()}, {placeLine(office)}),
                   gap(), titled("Cont1", "Datos del Inscrito", {}, {names}), gap(),
                   line({cell("Fecha de Inscripcion", inscribed.item(), {}, 0),
                         {.boxes = named("Cont3", bookAndAct), .columns = 0}}),
                   gap(), line({cell("Declarante", declarant_.item(), "_13")})});
}

// Unlike BirthForm::name(), this passes no stored form, so no trimming is asked for here.
Box& InscriptionGroup::guarded(const QString& name, const table::Column& column) {
    return form_.boxes.text(name, column, {.backspaceGuard = true, .keepsValidation = true});
}

/// A new record takes digits; a correction takes whatever the registry wrote.
Box& InscriptionGroup::reference(const QString& name, const table::Column& column) {
    const Box::Options options{
        .width = static_cast<int>(column.width()), .upperCase = false, .selectsOnEntry = false, .backspaceGuard = true};
    // Entry alone is tested, so a query gets the free text box as well as a modification.
    return form_.isEntry() ? form_.boxes.digits(name, column, options) : form_.boxes.text(name, column, options);
}

} // namespace quorvane::births
