/*
 * Builds blocks 7 and 8 of the certificate side by side: the person who certifies, and the
 * maternity questions. The constructor makes the boxes over columns of defunciones and wires them,
 * and item() only lays them out. Block 8 depends on the sex box of the DeceasedBlock that is
 * passed in: an accepted change there opens or closes the period and the weeks. Whether the period
 * is open then decides which box saves the sheet when it is left.
 */
#include "deaths/screens/certifier_blocks.h"

namespace quorvane::deaths {

using namespace forms;
using site::defunciones;

CertifierBlocks::CertifierBlocks(Sheet& sheet, const DeceasedBlock& deceased)
    : sheet_(sheet), filler_(sheet.boxes, {.name = "txtcodpermed",
                                           .descriptionName = "txtdespermed",
                                           .column = defunciones.dp71med,
                                           .catalog = site::t71,
                                           .helpName = "Cntayuda13",
                                           .takesBlank = true,
                                           .optional = true}),
      name_(sheet.boxes.text("txtnomape", defunciones.dp72nombre)),
      identityNumber_(sheet.boxes.digits("txtdni", defunciones.dp73dni)),
      collegeNumber_(sheet.boxes.digits("txtcolegio", defunciones.dp74cmp)),
      address_(sheet.boxes.text("txtdireccion", defunciones.dp75direcc)),
      profession_(sheet.boxes.text("txtprofesion", defunciones.dp76profes)),
      district_(sheet.boxes.text("txtdistrito", defunciones.dp77distri)),
      period_(sheet.boxes, {.name = "txtcoddurante",
                            .descriptionName = "txtdesdurante",
                            .column = defunciones.mm81duran,
                            .catalog = site::perirepro,
                            .helpName = "Cntayuda14",
                            .helpTitle = "Durante:",
                            .takesBlank = true,
                            .optional = true}),
      weeks_(sheet.boxes.digits("txtedad", defunciones.mm83edges)) {
    // The handler keeps references to this object and to the deceased block, so both must outlive
    // the sex box's changes. DeathPanel holds both as members and declares deceased_ first.
    deceased.sex.onChanged([this, &deceased] {
        // A sex that checkSex refuses leaves both boxes as they are.
        if (!checkSex(deceased.sex.trimmed()).passes)
            return;
        for (Box* box : {&period_.box(), &weeks_})
            box->setDisabled(deceased.deceased().cannotBeMother());
    });
    // With the period closed, the district is the last open box, so leaving it saves. The question
    // is asked at the moment of leaving, so a sex corrected later still counts.
    district_.onLeft([this] {
        if (!period_.box().isEnabled())
            sheet_.save();
    });
    weeks_.onLeft(sheet.save);
}

Item CertifierBlocks::item() const {
    const std::vector<std::vector<Item>> certifier{
        {fillerQuestion, filler_.item()},
        {"Nombre y apellido", name_},
        {"DNI", row({identityNumber_, gap(), "Nºde Colegio profesional", collegeNumber_})},
        {"Direccion", address_},
        {"Profesion", row({profession_, gap(), "Distrito", district_})},
    };
    // The question is longer than its answer: it stands over the boxes, which begin where the period's do.
    const Item maternal = form({
        {"Durante", period_.item()},
        {span("Edad gestacional  (22 semanas y mas)", 2)},
        {{}, row({weeks_, "En semanas", gap(), hint("(99) Ignorado")})},
    });
    return row({grow(sheet_.block("Cnt7DatPerso", "7. Persona que certifica la defuncion",
                                  questions(certifier, fillerQuestion)),
                     3),
                grow(sheet_.block("Cnt8MueMuje", "8. Mujeres en edad reproductiva", maternal), 2)});
}

} // namespace quorvane::deaths
