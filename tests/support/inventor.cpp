/*
 * Draws the pieces that births and deaths share: catalog rows, names, digits and places. Every
 * choice comes from one seeded generator, so the order of the calls is part of the result: one
 * more draw changes all that follows it. Catalogs are read from the site on first use and kept in
 * memory from then on.
 */
#include "support/inventor.h"

namespace quorvane::tests {
namespace {

std::vector<std::string> words(const QString& list) {
    std::vector<std::string> stored;
    for (const QString& word : list.split(','))
        stored.push_back(text::toStored(word));
    return stored;
}

} // namespace

// Keeps a reference to the site, which must outlive the inventor, because catalogs are read from
// it later.
Inventor::Inventor(const site::Site& site, std::uint32_t seed) : site_(site), random_(seed) {}

// The cache goes by the address of the declaration. A list is not changed once filled, and a
// std::map does not move its entries, so a returned row stays valid while other catalogs are
// loaded.
const table::Row& Inventor::anyRow(const site::Declaration& catalog) {
    std::vector<table::Row>& rows = catalogs_[&catalog];
    if (rows.empty())
        site_.open(catalog).scan([&](const table::RowView& row) { rows.emplace_back(row); });
    // An empty catalog gets one blank row, as oneOf would otherwise take a remainder by zero.
    if (rows.empty())
        rows.emplace_back(catalog);
    return oneOf(rows);
}

// The view points into a static list, so it stays valid after the call. Only commas separate
// names, which keeps DE LA TORRE whole.
std::string_view Inventor::surname() {
    static const auto surnames = words(
        "ACOSTA,AGUILAR,ALVAREZ,ARIAS,BENITEZ,BLANCO,BRAVO,CABRERA,CAMPOS,CARDENAS,CARRASCO,CASTAÑEDA,CASTILLO,CASTRO,"
        "CHAVEZ,CONTRERAS,CRUZ,DE LA TORRE,DEL VALLE,DELGADO,DIAZ,DOMINGUEZ,ESCOBAR,ESPINOZA,FERNANDEZ,FIGUEROA,FLORES,"
        "FUENTES,GARCIA,GOMEZ,GONZALEZ,GUERRERO,GUTIERREZ,GUZMAN,HERNANDEZ,HERRERA,IBAÑEZ,JIMENEZ,LARA,LEON,LOPEZ,LUNA,"
        "MARTINEZ,MEDINA,MEJIA,MENDOZA,MIRANDA,MOLINA,MORALES,MORENO,MUÑOZ,NAVARRO,NUÑEZ,OCHOA,ORDOÑEZ,ORTEGA,ORTIZ,"
        "PACHECO,PAREDES,PEÑA,PEREZ,QUINTANA,RAMIREZ,RAMOS,REYES,RIOS,RIVERA,RODRIGUEZ,ROJAS,ROMERO,RUIZ,SALAZAR,"
        "SANCHEZ,SILVA,SOTO,SUAREZ,TORRES,URIBE,VALDEZ,VARGAS,VASQUEZ,VEGA,YAÑEZ,ZAMORA,ZUÑIGA");
    return oneOf(surnames);
}

std::string_view Inventor::givenName(bool female) {
    static const auto women = words("ANA,BEATRIZ,CARMEN,DANIELA,ELENA,GLORIA,INÉS,ISABEL,JUANA,LUCÍA,LUZ MARINA,MARÍA,"
                                    "MERCEDES,PATRICIA,PILAR,ROSA,SILVIA,SOFÍA,TERESA,VALERIA");
    static const auto men = words("ALBERTO,ANDRÉS,CARLOS,DIEGO,EDUARDO,FELIPE,HUGO,JAVIER,JORGE,JOSÉ,JUAN CARLOS,JULIO,"
                                  "LUIS,MANUEL,MIGUEL,PABLO,PEDRO,RAÚL,TOMÁS,VÍCTOR");
    return oneOf(female ? women : men);
}

std::string Inventor::digits(std::size_t count) {
    std::string number(count, '0');
    for (char& digit : number)
        digit = static_cast<char>(between('0', '9'));
    return number;
}

// All three codes come from the same row, so that the district belongs to its province and
// department.
void Inventor::putPlace(table::Row& row, const table::Row& centre, const Column& department, const Column& province,
                        const Column& district) {
    using site::kutacenp;
    row.copy(department, centre, kutacenp.cpocdpto);
    row.copy(province, centre, kutacenp.cpocprov);
    row.copy(district, centre, kutacenp.cpocdist);
}

} // namespace quorvane::tests
