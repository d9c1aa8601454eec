#include "registers/form_number.h"

#include "catalogs/limits.h"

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

    table::Cursor others = site.open(which.table).cursor(which.bySerial);
    others.setFilter([own](const table::RowView& row) { return row.record() != own; });
    return others.seek(text::toStored(number)) ? Verdict::refuse(formNumberTaken) : Verdict::pass();
}

} // namespace quorvane::registers
