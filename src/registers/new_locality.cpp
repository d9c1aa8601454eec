/*
 * Checks a new populated centre's code against the typed place, then stores it with its parts in
 * the catalog. The check needs no catalog; whether the code already exists is settled only under
 * the table lock in `createLocality`.
 */
#include "registers/new_locality.h"

namespace quorvane::registers {

using site::kutacenp;
using text::Verdict;

Verdict checkNewLocality(const QString& cpoccpo, const TypedPlace& place) {
    // The length is tested too, because every code starts with an empty or half-typed place. Place
    // 15, 01, 08 takes "1501080012" and refuses "1502080012".
    if (place.joined().size() != 6 || !cpoccpo.startsWith(place.joined()))
        return Verdict::refuse("Codigo de Centro Poblado no pertenece al Departamento",
                               "especificado.Debe iniciar con '" + place.joined() + "'");
    if (cpoccpo.size() < 10)
        return Verdict::refuse("Codigo de Centro Poblado Debe", "tener 10 digitos");
    return Verdict::pass();
}

bool createLocality(const site::Site& site, const QString& cpoccpo, const QString& name) {
    table::Table centres = site.open(kutacenp);
    // Looking and appending are one step, or two clerks keying the same village would both add it.
    const auto lock = centres.lockTable();
    if (!lock)
        throw table::Error(table::Error::Kind::InUse, centres.path());
    // The early return adds nothing, and the lock goes with its scope.
    if (centres.find(kutacenp.byCode, text::toStored(cpoccpo)))
        return false;

    table::Row row = centres.blankRow();
    text::put(row, kutacenp.cpoccpo, cpoccpo);
    // The parts are cut by position, which relies on the checked length: "1501080012" gives "15",
    // "01", "08" and "0012".
    text::put(row, kutacenp.cpocdpto, cpoccpo.mid(0, 2));
    text::put(row, kutacenp.cpocprov, cpoccpo.mid(2, 2));
    text::put(row, kutacenp.cpocdist, cpoccpo.mid(4, 2));
    text::put(row, kutacenp.cpoccpo1, cpoccpo.mid(6));
    text::put(row, kutacenp.cpotdscl, text::upper(name.trimmed()));
    centres.append(row);
    return true;
}

} // namespace quorvane::registers
