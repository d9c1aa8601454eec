#include "registers/form_number.h"

#include "catalogs/limits.h"
#include "registers/keeping.h"

namespace quorvane::registers {

using text::Verdict;

Verdict checkFormNumber(const site::Site& site, const site::Register& which, const QString& typed,
                        table::RecordNumber own) {
    const QString number = typed.trimmed();
    if (number.isEmpty())
        return Verdict::pass();

    const QString invalid = "Numero de Ficha Invalido";
    if (number.size() < 9)
        return Verdict::refuse(invalid, "Debe tener 9 digitos");
    if (const QString disa = number.left(2); !catalogs::disaBounds(site).hold(disa.toInt()))
        return Verdict::refuse(invalid, "Digitos Iniciales (" + disa + ") No corresponden a una Disa");

    // The certificate of an annulled twin is keyed again under a number of its own, with the form number it bears.
    const table::Table records = site.open(which.table);
    table::Cursor others = records.cursor(which.bySerial);
    others.setFilter(
        [&](const table::RowView& row) { return row.record() != own && !isAnnulledTwin(records, which, row); });
    return others.seek(text::toStored(number)) ? Verdict::refuse(formNumberTaken) : Verdict::pass();
}

} // namespace quorvane::registers
