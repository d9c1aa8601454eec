/*
 * Creates the boxes for the serial number printed on the form and for the processing office, binds
 * them to their columns of defunciones, and lays them out as two separate blocks. The constructor
 * makes and links the boxes, and serialItem() and item() then place them on the sheet. The sheet's
 * profile decides the heading and the note, whether the civil registry entry is visible, and
 * whether the serial is checked.
 */
#include "deaths/screens/office_block.h"

#include "forms/panels.h"
#include "registers/form_number.h"

namespace quorvane::deaths {

using namespace forms;
using registers::Level;
using site::defunciones;

// `locality` is built from `place`, so `place` must stay declared first in the class: members are
// initialised in the order of their declaration, not of this list.
OfficeBlock::OfficeBlock(Sheet& sheet)
    : serial(sheet.boxes.digits("txtnumserie", defunciones.numserie,
                                {.tip = "Numero Correlativo impreso en la Ficha", .selectsOnEntry = false})),
      place(sheet.boxes, sheet.places,
            {.columns = {defunciones.rg11dpto, defunciones.rg12prov, defunciones.rg13dist},
             .rules = {.noDepartment = departmentMissing,
                       .noProvince = Verdict::refuse("Debe especificar un codigo de Provincia"),
                       .noDistrict = Verdict::refuse("Debe especificar un codigo de Distrito")},
             .hintName = "LblBusUbi1",
             .departmentCaption = "Departam.",
             .searchesFromProvince = true}),
      locality(sheet.boxes, place,
               {.codeColumn = defunciones.rg14codloc, .nameColumn = defunciones.rg14desloc, .creates = true}),
      registered(sheet.boxes, {.column = defunciones.rg17fecha, .wording = registrationWording}), sheet_(sheet),
      book_(sheet.boxes.text("txtlibro", defunciones.rg15libro, {.width = 9, .backspaceGuard = true})),
      act_(sheet.boxes.digits("txtacta", defunciones.rg16acta, {.backspaceGuard = true})) {
    // Picks lead from the place to the locality, and from there to the book only where the
    // registration panel is visible.
    place.afterPick(locality.code);
    registers::showWhileOn(locality.code, place.hint());
    if (sheet.profile.showsRegistration)
        locality.afterPick(book_);

    if (sheet.profile.checksSerial) {
        // Holds the number of the record last loaded, and 0 until then. The check reads it through
        // `this` when it runs, so it gets the current number and not the one at construction.
        sheet.boxes.onLoad([this](const table::RowView& row) { loaded_ = row.record(); });
        serial.setCheck(
            [this] { return registers::checkFormNumber(sheet_.site, site::deaths, serial.trimmed(), loaded_); });
    }
}

Item OfficeBlock::serialItem() const {
    return sheet_.block("cntNumSerie", {}, questions({{"Nº Serie", row({serial})}}));
}

// Although const, each call adds a panel named "registration" to the screen, so the block is to be
// laid out once.
Item OfficeBlock::item() const {
    auto& registration = sheet_.screen.add<Panel>("registration", {.framed = false});
    registration.with(questions({
        {"Libro Nº", row({book_, gap(), "Acta Nº", act_})},
        {"Fecha", registered.item()},
    }));
    // Book, act and date exist under every profile. Hiding their panel spares the rest of the
    // class a case without them.
    registration.setHidden(!sheet_.profile.showsRegistration);
    QLabel& note = hint(sheet_.profile.coderNote, "coderNote");

    return sheet_.block("Cnt1RegCivil", QString("1. ") + sheet_.profile.officeHeading,
                        column({
                            questions({
                                place.line(Level::Department),
                                place.line(Level::Province),
                                place.line(Level::District),
                                // Beside the box that it serves: the heading of the modification leaves it no room.
                                {"Localidad", row({locality.item(), place.hint()})},
                            }),
                            note,
                            registration,
                        }));
}

} // namespace quorvane::deaths
