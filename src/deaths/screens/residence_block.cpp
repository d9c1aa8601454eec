/*
 * Creates the boxes for the usual residence of the deceased, binds them to their columns of
 * defunciones, and lays them out as block 4. The place boxes accept a foreign or an unspecified
 * place, and their state decides whether the locality can be filled in. The constructor does the
 * linking, and item() arranges the result.
 */
#include "deaths/screens/residence_block.h"

namespace quorvane::deaths {

using namespace forms;
using registers::Level;
using site::defunciones;

// `place_` must stay declared before `locality_`, which is built from it. The rules here give no
// refusal of their own for an empty province or district, unlike those of the office block.
ResidenceBlock::ResidenceBlock(Sheet& sheet)
    : sheet_(sheet), place_(sheet.boxes, sheet.places,
                            {.columns = {defunciones.rh42dpto, defunciones.rh43prov, defunciones.rh44dist},
                             .rules = {.takesAbroad = true,
                                       .takesUnspecified = true,
                                       .unknownDepartment = departmentNotFound,
                                       .noDepartment = Verdict::refuse("Debe especificar un codigo de Departamento",
                                                                       "En caso de no haberlo ingrese '99'")},
                             .hintName = "LblBusUbi4",
                             .departmentCaption = "Departam."}),
      locality_(sheet.boxes, place_,
                {.codeColumn = defunciones.rh45codloc,
                 .nameColumn = defunciones.rh45desloc,
                 .creates = true,
                 .emptiedByAnyLevel = false}),
      street_(sheet.boxes.text("txtcalle", defunciones.rh47calle)),
      plot_(sheet.boxes.text("txtlote", defunciones.rh47lote, {.width = 10})),
      settlement_(sheet.boxes.text("txturb", defunciones.rh47urb)) {
    locality_.afterPick(street_);
    registers::showWhileOn(locality_.code, place_.hint());
    // Only a known place of this country has localities.
    place_.onChanged([this](Level) {
        // Runs on a change at whichever level and sets code and name alike. Returning from a
        // foreign place to a known one therefore enables both again.
        for (Box* box : {&locality_.code, &locality_.name})
            box->setEnabled(!place_.isAbroad() && !place_.isUnspecified());
    });
    place_.box(Level::District).onKey(Qt::Key_Escape, sheet.goToCancel);
}

// The user learns of two special department codes: the hint in the last row gives 00 for a
// foreigner, and the refusal of an empty department offers 99 when none was recorded.
Item ResidenceBlock::item() const {
    return sheet_.block("Cnt4ResHab", "4. Residencia Habitual",
                        questions({
                            place_.line(Level::Department),
                            place_.line(Level::Province),
                            place_.line(Level::District),
                            {"Localidad", locality_.item()},
                            {span(hint("Direccion de la residencia habitual del fallecido"), 2)},
                            {"Jr /Calle/Mza/Otro", street_},
                            {"Nº/Interior/Lote", plot_},
                            {"Urb/AA.HH/Caserio/otro", settlement_},
                        }),
                        row({place_.hint(), gap(), hint("Si es Extranjero (Departamento=00)")}));
}

} // namespace quorvane::deaths
