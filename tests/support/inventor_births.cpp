/*
 * Fills the birth items of a row so that they agree with one another: weight with weeks, children
 * with the mother's age, names with the sex. The order matters, because each step reads what an
 * earlier one put in the row: fillMother looks up the kind of delivery that fillDelivery chose,
 * and fillBirth then copies the mother's surname.
 */
#include "support/inventor.h"

namespace quorvane::tests {

using site::kutacenp, site::kutaestab, site::nacidviv;

void Inventor::fillBirth(table::Row& row, QDate born) {
    const bool girl = percent(49);
    const table::Row& centre = anyRow(kutacenp);
    row.set(nacidviv.a1sexo, girl ? "2" : "1");
    text::put(row, nacidviv.a2fechanac, born);
    putPlace(row, centre, nacidviv.a3coddep, nacidviv.a3codprov, nacidviv.a3coddist);
    row.copy(nacidviv.a5codesta, centre, kutacenp.cpoccpo).copy(nacidviv.a5otrsito, centre, kutacenp.cpotdscl);
    putPlace(row, percent(85) ? centre : anyRow(kutacenp), nacidviv.a14rhmdep, nacidviv.a14rhmprov,
             nacidviv.a14rhmdist);
    fillDelivery(row);
    fillMother(row);

    putPlace(row, centre, nacidviv.xxcoddep, nacidviv.xxcodprov, nacidviv.xxcoddist);
    row.set(nacidviv.insappat, surname()).set(nacidviv.insnombr, givenName(girl));
    row.set(nacidviv.insapmat, row.text(nacidviv.a10apllptm));
    row.set(nacidviv.incnlibro, digits(3)).set(nacidviv.insnacta, digits(8));
    // The caller keys a birth at least one day after it happened, so this date is never later than
    // the keying.
    text::put(row, nacidviv.incfinscri, born.addDays(1));
    row.set(nacidviv.inccoddecl, anyCode(site::declarante));
}

void Inventor::fillDelivery(table::Row& row) {
    const int weeks = percent(92) ? between(37, 42) : between(26, 36);
    // The weight follows the weeks, 160 for each one away from 40, and then varies by -500 to 600:
    // 26 weeks give 1060 and so 560 to 1660, and 42 weeks give 3120 to 4220.
    row.set(nacidviv.a9sdurac, weeks).set(nacidviv.a4peso, 3300 - (40 - weeks) * 160 + between(-50, 60) * 10);
    // The other 40 percent draw from the whole catalog, which may yield "01" again, so its real
    // share can be above 60 percent.
    row.set(nacidviv.a6codati, percent(60) ? "01" : anyCode(site::attparto));
    row.set(nacidviv.a7codtpar, percent(98) ? "01" : "02");
    row.set(nacidviv.a8codtcon, percent(60) ? "01" : anyCode(site::condpart));

    const table::Row& facility = anyRow(kutaestab);
    row.copy(nacidviv.a5codtiest, facility, kutaestab.estctests);
    row.copy(nacidviv.a19codest, facility, kutaestab.estcests).copy(nacidviv.a19adirecc, facility, kutaestab.esttdscl);
    row.set(nacidviv.a19patappa, surname()).set(nacidviv.a19patapma, surname());
    row.set(nacidviv.a19patnomb, givenName(percent(60)));
}

void Inventor::fillMother(table::Row& row) {
    // Two draws added together give 15 to 45 with most mothers near 30, where a single draw would
    // make all ages equally likely.
    const int age = between(8, 23) + between(7, 22);
    row.set(nacidviv.a10apllptm, surname()).set(nacidviv.a10apllmtm, surname());
    row.set(nacidviv.a10nommadr, givenName(true)).set(nacidviv.a11eddmdre, age);
    row.set(nacidviv.a12leeescr, percent(95) ? "1" : "2").set(nacidviv.a13codni, anyCode(site::nivinstruccion));
    row.set(nacidviv.a16codoma, anyCode(site::grupocupacion)).set(nacidviv.a17codecm, anyCode(site::estconyuge));
    if (percent(97)) {
        putPlace(row, anyRow(kutacenp), nacidviv.a15lnmdep, nacidviv.a15lnmprov, nacidviv.a15lnmdist);
    } else {
        // A place abroad has no row in kutacenp: "00" stands for the department, and the country's
        // row fills the other two columns.
        const table::Row& country = anyRow(site::pais);
        row.set(nacidviv.a15lnmdep, "00").copy(nacidviv.a15lnmprov, country, site::pais.cod_cont);
        row.copy(nacidviv.a15lnmdist, country, site::pais.cod_pais);
    }

    // One older child at most for every five years past 15: none at 15, up to six at 45.
    const int olderChildren = between(0, (age - 15) / 5);
    const int died = percent(5) ? 1 : 0;
    const int lost = percent(12) ? 1 : 0;
    // Twins add two living children but one pregnancy: with 2 older children, none died and one
    // lost, a18nhmav is 4 and a18totembz is 2 + 0 + 1 + 1 = 4.
    row.set(nacidviv.a18nhmav, olderChildren + (row.text(nacidviv.a7codtpar) == "02" ? 2 : 1));
    row.set(nacidviv.a18nhmfa, died).set(nacidviv.a18nhmayn, lost);
    row.set(nacidviv.a18totembz, olderChildren + died + lost + 1);
}

} // namespace quorvane::tests
