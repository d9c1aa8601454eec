/*
 * Builds block 2 of the certificate, the names of the deceased and the identity document. The
 * constructor makes the boxes over their columns and ties the document's number to its type, and
 * item() lays them out as questions.
 */
#include "deaths/screens/identity_block.h"

namespace quorvane::deaths {

using namespace forms;
using site::defunciones;

IdentityBlock::IdentityBlock(Sheet& sheet)
    : sheet_(sheet), firstSurname_(sheet.boxes.text("txtapepat", defunciones.id22apepat, {.backspaceGuard = true})),
      secondSurname_(sheet.boxes.text("txtapemat", defunciones.id23apemat, {.backspaceGuard = true})),
      names_(sheet.boxes.text("txtnombre", defunciones.id21nombre)),
      marriedSurname_(sheet.boxes.text("txtapecas", defunciones.id24apecas, {.backspaceGuard = true})),
      document_(sheet.boxes, {.name = "txtcoddoc",
                              .descriptionName = "txtdesdocume",
                              .column = defunciones.id25tipdoc,
                              .catalog = site::tipodocum,
                              .helpName = "Cntayuda5",
                              .helpTitle = "Tipo Documento",
                              .refusal = Verdict::refuse(" Codigo de Tipo de Documento Invalido"),
                              .takesBlank = true}),
      documentNumber_(sheet.boxes.text("txtnumdoc", defunciones.id25numdoc, {.upperCase = false})) {
    // The number can be typed only once a type is given, and a blank type closes its box. This is
    // settled before the type is checked, so even a code that is then refused leaves the number
    // open. The verdict returned is still that of document_.check(), which keeps the refusal of an
    // invalid type in force.
    document_.box().setCheck([this] {
        documentNumber_.setEnabled(!document_.box().isBlank());
        return document_.check();
    });
}

Item IdentityBlock::item() const {
    return sheet_.block("Cnt2ideFalle", "2. IDENTIFICACION DEL FALLECIDO",
                        questions({
                            {"Primer Apellido (Paterno)", firstSurname_},
                            {"Segundo Apellido (Materno)", secondSurname_},
                            {"Nombres", row({grow(names_, 3), "Apellido de Casada", grow(marriedSurname_, 2)})},
                            {"Documento de identidad.", row({"Tipo ", grow(document_.item()), "Nº", documentNumber_})},
                        }));
}

} // namespace quorvane::deaths
