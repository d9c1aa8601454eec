/*
 * Shows the address, telephones and place names of one DISA in display boxes that it adds to the
 * screen given to it. The constructor makes the boxes, layout arranges them for the owner to
 * place, and show can then fill them again for each code chosen.
 */
#include "shell/screens/disa_details.h"

#include "catalogs/places.h"
#include "forms/screen.h"

namespace quorvane::shell {

using namespace forms;
using site::kutadisa;

DisaDetails::DisaDetails(Screen& screen)
    : address_(screen.add<Display>("txtdireccion")), telephone1_(screen.add<Display>("txttelefono1")),
      telephone2_(screen.add<Display>("txttelefono2")), fax_(screen.add<Display>("txtfax")),
      mail_(screen.add<Display>("txtemail")), department_(screen.add<Display>("txtdepartamento")),
      province_(screen.add<Display>("txtprovincia")), district_(screen.add<Display>("txtdistrito")) {}

// firstLine should fill the same six columns; the first-run screen passes label, box, label and a
// box spanning three.
Item DisaDetails::layout(const std::vector<Item>& firstLine) const {
    return form({
        firstLine,
        {"Direccion", span(address_, 5)},
        {"Telefono 1", telephone1_, "Telefono 2", telephone2_, "Fax", fax_},
        {"EMail", span(mail_, 5)},
        {"Departamento", department_, "Provincia", province_, "Distrito", district_},
    });
}

void DisaDetails::show(const site::Site& site, const QString& disa) const {
    const auto disas = site.open(kutadisa);
    // An unknown code yields the blank row, so the details of the DISA shown before are
    // overwritten.
    const table::Row row = disas.find(kutadisa.byCode, text::toStored(disa)).value_or(disas.blankRow());
    address_.setText(text::of(row, kutadisa.distdirec));
    telephone1_.setText(text::of(row, kutadisa.disntelef));
    telephone2_.setText(text::of(row, kutadisa.disntelef2));
    fax_.setText(text::of(row, kutadisa.disnfax));
    mail_.setText(text::of(row, kutadisa.distmail));

    // Places are looked up from the top down: a province needs its department's code, a district
    // needs both.
    const catalogs::Places places(site);
    const QString department = text::of(row, kutadisa.discdpto);
    const QString province = text::of(row, kutadisa.discprov);
    department_.setText(places.department(department).value_or(""));
    province_.setText(places.province(department, province).value_or(""));
    district_.setText(places.district(department, province, text::of(row, kutadisa.discdist)).value_or(""));
}

} // namespace quorvane::shell
