/*
 * Fills the death items of a row, starting from the cause, because the cause decides which sex,
 * age and violence code are plausible. fillDeath picks a weighted cause from the table, or now and
 * then any entry of the catalog, writes it down, and draws the deceased to match. The places and
 * the certifier do not depend on the cause and come last.
 */
#include "support/inventor.h"

namespace quorvane::tests {
namespace {

using site::defunciones, site::kutacenp, site::kutaestab;

// Twelve months of 30 days, so that an age below one year never comes out as 12 months: 359 / 30
// is 11.
constexpr int year = 360;

// A cause with the limits that make a death from it plausible. An empty sex allows both, and an
// empty violence code marks a death without violence. Ages are in days and both limits can be
// drawn.
struct Cause {
    int share; ///< of a hundred deaths
    std::string_view basic;
    std::string_view wording;
    std::string_view direct; ///< what it led to, on the line above; empty when it stands alone
    std::string_view directWording;
    int youngest = 40 * year; ///< in days
    int oldest = 95 * year;
    std::string_view sex;
    std::string_view violence;
};

// The shares must add up to 100, since causeAt relies on that to stop within the table. Whoever
// adds a cause has to take its share from others. Entries that name their fields leave the rest at
// the defaults, here ages from 40 to 95 years.
constexpr Cause causes[] = {
    {14, "I219", "INFARTO AGUDO DE MIOCARDIO", "R570", "CHOQUE CARDIOGENICO"},
    {12, "J189", "NEUMONIA", "J960", "INSUFICIENCIA RESPIRATORIA AGUDA"},
    {9, "I64", "ACCIDENTE CEREBROVASCULAR"},
    {7, "E112", "DIABETES TIPO 2 CON NEFROPATIA", "N189", "INSUFICIENCIA RENAL CRONICA"},
    {6, "I110", "CARDIOPATIA HIPERTENSIVA", "I500", "INSUFICIENCIA CARDIACA"},
    {6, "C169", "CANCER DE ESTOMAGO"},
    {5, "C349", "CANCER DE PULMON"},
    {5, "K746", "CIRROSIS HEPATICA", "I850", "VARICES ESOFAGICAS SANGRANTES"},
    {5, "J449", "ENFERMEDAD PULMONAR OBSTRUCTIVA"},
    {.share = 4, .basic = "C61", .wording = "CANCER DE PROSTATA", .sex = "1"},
    {.share = 4, .basic = "C539", .wording = "CANCER DE CUELLO UTERINO", .sex = "2"},
    {3, "A162", "TUBERCULOSIS PULMONAR", "", "", 15 * year, 80 * year},
    {2, "C910", "LEUCEMIA LINFOBLASTICA AGUDA", "", "", 2 * year, 30 * year},
    {5, "V892", "ACCIDENTE DE TRANSITO", "S069", "TRAUMATISMO INTRACRANEAL", 5 * year, 70 * year, "", "3"},
    {2, "X954", "AGRESION CON ARMA DE FUEGO", "S219", "HERIDA DEL TORAX", 16 * year, 50 * year, "1", "1"},
    {1, "X700", "AHORCAMIENTO", "T71", "ASFIXIA", 15 * year, 70 * year, "", "2"},
    {2, "W749", "AHOGAMIENTO", "T751", "ASFIXIA POR SUMERSION", 1 * year, 40 * year, "", "5"},
    {2, "P220", "MEMBRANA HIALINA", "", "", 0, 6},
    {1, "P369", "SEPSIS NEONATAL", "", "", 1, 27},
    {2, "Q249", "CARDIOPATIA CONGENITA", "", "", 1, year},
    {1, "A099", "DIARREA AGUDA", "E86", "DESHIDRATACION", 30, 4 * year},
    {1, "O721", "HEMORRAGIA POSTPARTO", "R571", "CHOQUE HIPOVOLEMICO", 16 * year, 44 * year, "2"},
    {1, "R99", "CAUSA DESCONOCIDA"},
};

// Walks down the table, taking off each share until the rest falls within one. For 30: 30 - 14 =
// 16, 16 - 12 = 4, and 4 is within the 9 of I64. A percentile must lie between 1 and 100.
const Cause& causeAt(int percentile) {
    const Cause* cause = causes;
    for (; percentile > cause->share; ++cause)
        percentile -= cause->share;
    return *cause;
}

void putCause(table::Row& row, const Cause& cause) {
    // The first line holds what killed directly, and the basic cause goes below it. I219 thus puts
    // R570 in cd63ciea and itself in cd63cieb, while I64, which led to nothing else, takes the
    // first line alone. The column cd63caubas gets the basic cause either way.
    if (cause.direct.empty()) {
        row.set(defunciones.cd63ciea, cause.basic).set(defunciones.cd63cieade, cause.wording);
    } else {
        row.set(defunciones.cd63ciea, cause.direct).set(defunciones.cd63cieade, cause.directWording);
        row.set(defunciones.cd63cieb, cause.basic).set(defunciones.cd63ciebde, cause.wording);
    }
    row.set(defunciones.cd63ina, "Ignorado").set(defunciones.cd63caubas, cause.basic);
    row.set(defunciones.cd64codvio, cause.violence).set(defunciones.cd65codaut, cause.violence.empty() ? "2" : "1");
}

} // namespace

void Inventor::fillDeath(table::Row& row, QDate died) {
    Cause cause = causeAt(between(1, 100));
    if (percent(5)) {
        // A catalog entry says nothing of sex, age or violence, so either sex can have it, at any
        // age from 0 days to the default 95 years. The views in the cause point into a row that
        // the inventor keeps, so they still hold after this block.
        const table::Row& any = anyRow(site::catcie10);
        cause = {.basic = any.text(site::catcie10.cod), .wording = any.text(site::catcie10.desc), .youngest = 0};
    }
    putCause(row, cause);
    const bool female = cause.sex.empty() ? percent(47) : cause.sex == "2";
    fillDeceased(row, female, between(cause.youngest, cause.oldest));
    // The sex is checked too, because a cause taken from the catalog can give a man a code that
    // begins with O.
    if (female && cause.basic.starts_with('O'))
        row.set(defunciones.mm81duran, std::to_string(between(1, 4))).set(defunciones.mm83edges, between(28, 41));

    text::put(row, defunciones.lf56fecha, died);
    text::put(row, defunciones.lf56hora, text::zeroPadded(between(0, 23), 2) + ":30");
    fillPlacesOfDeath(row);
    fillCertifier(row);
}

// Writes the age as a number and a unit, in the largest unit that gives at least 1: 400 days
// become 1 with "1", 359 become 11 with "2", and 29 stay 29 with "3". At 0 days a number from 1 to
// 23 is drawn, with "4".
void Inventor::fillDeceased(table::Row& row, bool female, int ageInDays) {
    row.set(defunciones.id21nombre, givenName(female)).set(defunciones.da31sexo, female ? "2" : "1");
    row.set(defunciones.id22apepat, surname()).set(defunciones.id23apemat, surname());
    if (ageInDays >= year)
        row.set(defunciones.da32edad, ageInDays / year).set(defunciones.da32tiem, "1");
    else if (ageInDays >= 30)
        row.set(defunciones.da32edad, ageInDays / 30).set(defunciones.da32tiem, "2");
    else if (ageInDays >= 1)
        row.set(defunciones.da32edad, ageInDays).set(defunciones.da32tiem, "3");
    else
        row.set(defunciones.da32edad, between(1, 23)).set(defunciones.da32tiem, "4");

    // Below 18 years, or 6480 days, fixed codes take the place of schooling and occupation, and
    // the row gets no document and no da33conyu.
    if (ageInDays < 18 * year) {
        row.set(defunciones.da34codniv, "99").set(defunciones.da35sino, "9").set(defunciones.da35codocu, "999");
        return;
    }
    row.set(defunciones.id25tipdoc, "1").set(defunciones.id25numdoc, digits(8));
    // A death keeps the schooling as it is typed, without the catalog's zero.
    row.set(defunciones.da33conyu, anyCode(site::estconyugedef)).set(defunciones.da34codniv, digits(1));
    if (percent(60))
        row.set(defunciones.da35sino, "1").set(defunciones.da35codocu, anyCode(site::ocupacion));
    else
        row.set(defunciones.da35sino, "2");
}

void Inventor::fillPlacesOfDeath(table::Row& row) {
    const table::Row& home = anyRow(kutacenp);
    putPlace(row, home, defunciones.rh42dpto, defunciones.rh43prov, defunciones.rh44dist);
    row.copy(defunciones.rh45codloc, home, kutacenp.cpoccpo).copy(defunciones.rh45desloc, home, kutacenp.cpotdscl);
    row.set(defunciones.rh47calle, "CALLE " + std::string(surname())).set(defunciones.rh47lote, digits(3));

    // Four deaths in five happen where the person lived. The others draw a place of their own,
    // which may turn out to be the same one.
    const table::Row& place = percent(80) ? home : anyRow(kutacenp);
    putPlace(row, place, defunciones.rg11dpto, defunciones.rg12prov, defunciones.rg13dist);
    putPlace(row, place, defunciones.lf51dpto, defunciones.lf52prov, defunciones.lf53dist);
    row.copy(defunciones.lf54codloc, place, kutacenp.cpoccpo).copy(defunciones.lf54desloc, place, kutacenp.cpotdscl);
    row.set(defunciones.lf57codsit, percent(50) ? "1" : anyCode(site::sitocurrdef));
    // Asks the row and not the draw above, since the catalog can yield "1" as well, and every row
    // with that code needs its institution and facility.
    if (row.text(defunciones.lf57codsit) == "1") {
        const table::Row& facility = anyRow(kutaestab);
        row.set(defunciones.lf57inst, anyCode(site::institucion));
        row.copy(defunciones.lf57codest, facility, kutaestab.estcests);
        row.copy(defunciones.lf57nomest, facility, kutaestab.esttdscl);
    }
}

void Inventor::fillCertifier(table::Row& row) {
    // The one code goes into both cd61cocer and dp71med, so that the two answers agree.
    const std::string_view certifier = percent(75) ? "1" : anyCode(site::t71);
    std::string name(givenName(percent(50)));
    name.append(" ").append(surname());
    row.set(defunciones.cd61cocer, certifier).set(defunciones.cd62codec, anyCode(site::t62));
    row.set(defunciones.dp71med, certifier).set(defunciones.dp72nombre, name).set(defunciones.dp73dni, digits(8));
}

} // namespace quorvane::tests
