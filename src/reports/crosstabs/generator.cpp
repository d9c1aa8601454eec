/*
 * Describes three report generators as data: the register each reads, the variables for its rows
 * and columns, and the places that can restrict it. Small helpers build a Source for each way of
 * classing, by bounds, by a single number or by code, and the variable lists join it to a field
 * and a reading. The generator for causes starts from the one for deaths and extends it. Variables
 * and places are looked up by their own numbers, not by position.
 */
#include "reports/crosstabs/generator.h"

#include "site/tables.h"

#include <algorithm>

namespace quorvane::reports {
namespace {

using enum Reading;
using enum Offered;

// Sets no label, so the classifier names the classes by their bounds, as in "10 hasta 14".
Source intervals(const site::ClassTable& table, std::optional<table::Tag> order = {}) {
    return {.table = &table, .order = std::move(order), .lowerBound = table.lowerBound, .upperBound = table.upperBound};
}

// One column serves as both bounds, so a class holds just the answers equal to its number: class 3
// runs from 3 to 3.
Source numbers(const table::Schema& table, table::Column number, table::Column label,
               std::optional<table::Tag> order = {}) {
    return {.table = &table, .order = std::move(order), .lowerBound = number, .upperBound = number, .label = label};
}

// Leaves the bounds unset, which is what makes the classifier compare codes and not numbers. The
// code may join several columns.
Source codes(const table::Schema& table, table::KeyExpression code, table::Column label,
             std::optional<table::Tag> order = {}) {
    return {.table = &table, .order = std::move(order), .code = std::move(code), .label = label};
}

Source codes(const site::CodeTable& table) {
    return codes(table, table.code, table.description);
}

Source ages() {
    return intervals(site::rangoedades, site::rangoedades.byOrder);
}

// The reading depends on the register: births match the whole code, deaths its beginning.
Variable byDepartment(table::Column field, Reading reading) {
    const auto& catalog = site::kutadpto;
    const Source departments = codes(catalog, catalog.dptcdpto, catalog.dpttdscl, catalog.byCode);
    return {4, "Ranking por departamentos", departments, field, reading, RowsOnly};
}

Variable byDisa(table::Column field, Reading reading, std::optional<table::Tag> order) {
    const Source disas = codes(site::kutadisa, site::kutadisa.discdisa, site::kutadisa.distdscl, std::move(order));
    return {5, "Ranking Digitacion  por DISAS", disas, field, reading, RowsOnly};
}

// The year is no part of the variable: it comes with the query, separately for rows and for
// columns.
Variable byMonth(table::Column date, Offered offered) {
    return {6,    "Meses", numbers(site::meses, site::meses.nmes, site::meses.mes, site::meses.byNumber),
            date, Month,   offered};
}

// Units begin with a blank or a comma because they are appended straight to the class name.
// Numbers must stay unique within the list, since variable() takes the first match.
std::vector<Variable> birthVariables() {
    using namespace site;
    const auto& birth = nacidviv;
    // clang-format off
    return {
        {1, "Grupo de edad de la madre", ages(), birth.a11eddmdre, Number, BothSides, " Años"},
        {2, "Peso al nacer del nacido vivo", intervals(rangopesos), birth.a4peso, Number, BothSides, " Gramos"},
        {3, "Duracion del embarazo", intervals(rangoembrzsem), birth.a9sdurac, Number, BothSides, " Semanas"},
        byDepartment(birth.a3coddep, Code),
        byDisa(birth.coddisa, Code, kutadisa.byCode),
        byMonth(birth.a2fechanac, BothSides),
        {7, "Sexo del nacido vivo", codes(sexo, sexo.codsexo, sexo.sexo), birth.a1sexo},
        {8, "Estado conyugal de la madre", codes(estconyuge), birth.a17codecm},
        {.number = 9, .caption = "Nivel de intruccion de la madre", .source = codes(nivinstruccion),
         .field = birth.a13codni, .columnUnit = ""},
        {10, "Sitio de ocurrencia", codes(sitocurr), birth.a5codtiest},
        {11, "Persona que atendio el parto", codes(attparto), birth.a6codati},
        {12, "Tipo de parto", codes(tipparto), birth.a7codtpar},
        {13, "Condicion de parto", codes(condpart), birth.a8codtcon},
        {14, "condicion de alfabetizacion", codes(leeryescri, leeryescri.cod, leeryescri.sino), birth.a12leeescr,
         Code, BothSides, ", sabe leer y escribir "},
        {15, "Orden de nacimientos", numbers(ordennaci, ordennaci.orden, ordennaci.t_orden), birth.a18totembz, Number},
        {16, "Ocupacion de la madre", codes(grupocupacion), birth.a16codoma},
    };
    // clang-format on
}

// Numbers 2 and 3 are absent, so a number is no index into this list. The age is read together
// with its unit, unlike the mother's age among births. Number 9 is padded on both sides before
// comparing, so in a field two wide a stored "3" meets "03".
std::vector<Variable> deathVariables(std::optional<table::Tag> disaOrder) {
    using namespace site;
    const auto& death = defunciones;
    // clang-format off
    return {
        {1, "Grupo de edad ", ages(), death.da32edad, AgeInYears, BothSides, " Años"},
        byDepartment(death.lf51dpto, CodePrefix),
        byDisa(death.coddisa, CodePrefix, std::move(disaOrder)),
        byMonth(death.lf56fecha, RowsOnly),
        {.number = 7, .caption = "Sexo del fallecido", .source = codes(tiposexo), .field = death.da31sexo,
         .reading = CodePrefix, .columnCaption = "Sexo del Fallecido"},
        {8, "Estado conyugal /marital", codes(estconyugedef), death.da33conyu, CodePrefix},
        {.number = 9, .caption = "Nivel de intruccion del fallecido", .source = codes(nivinstrucciondef),
         .field = death.da34codniv, .reading = PaddedCode, .columnUnit = ""},
        {10, "Sitio de ocurrencia", codes(sitocurrdef), death.lf57codsit, CodePrefix},
        {11, "Persona que llena certificado", codes(t71), death.dp71med, CodePrefix},
        {12, "Causas de muerte violenta", codes(t64), death.cd64codvio, CodePrefix},
        {13, "Condicion de autopsia al fallecido", codes(t65), death.cd65codaut, CodePrefix},
    };
    // clang-format on
}

// The numbers go on from 13, the last of deathVariables, because both lists end up in one
// generator. All five read the same field and differ in the record of the cause chain that
// supplies the code.
std::vector<Variable> causeVariables() {
    using namespace site::cie10;
    const table::Column& cause = site::defunciones.cd63caubas;
    // clang-format off
    return {
        {14, "Capitulos", codes(capitulo, capitulo.cod_cap, capitulo.desc_cap, capitulo.byCode),
         cause, Chapter, RowsOnly, ", Por capitulos "},
        {15, "Grupos", codes(grupo, grupo.cod_gru + grupo.cod_cap, grupo.desc_gru, grupo.byCode),
         cause, Group, RowsOnly, ", Por Grupos "},
        {16, "Categorias",
         codes(categori, categori.cod_gru + categori.cod_cap + categori.cod_cat, categori.desc_cat, categori.byCode),
         cause, Category, RowsOnly, ", Por Categorias "},
        {17, "Lista OPS 667(Resumen)", codes(lista_66_7, lista_66_7.code, lista_66_7.descripcio),
         cause, BroadGroup667, RowsOnly, ", lista ops 667 "},
        {18, "Lista OPS 667", codes(sub667, sub667.code, sub667.descripcio),
         cause, Subgroup667, RowsOnly, ", lista ops 667 "},
    };
    // clang-format on
}

} // namespace

// An unknown number gives an index one past the end, and at() throws std::out_of_range. The
// reference points into this generator's list and lasts no longer than it.
const Variable& Generator::variable(int number) const {
    return variables.at(std::ranges::find(variables, number, &Variable::number) - variables.begin());
}

// An unknown selector gives null; otherwise the pointer leads into this generator's own list.
const RecordPlace* Generator::place(int selector) const {
    const auto found = std::ranges::find(places, selector, &RecordPlace::selector);
    return found == places.end() ? nullptr : &*found;
}

Generator birthsGenerator() {
    const auto& birth = site::nacidviv;
    return {
        .screenName = "generadorreporte",
        .records = &site::births,
        .subject = "Nacidos vivos",
        .dateCaption = "Fecha de nacimiento",
        .layoutPrefix = "RE_1",
        .variables = birthVariables(),
        .initialRows = 1,
        .initialColumns = 3,
        .places = {{1, "Residencia habitual de la madre", {birth.a14rhmdep, birth.a14rhmprov, birth.a14rhmdist}},
                   {2,
                    "Lugar de nacimiento de la madre",
                    {birth.a15lnmdep, birth.a15lnmprov, birth.a15lnmdist},
                    TopOrder::Stored},
                   {3,
                    "Lugar de nacimiento del nacido vivo",
                    {birth.a3coddep, birth.a3codprov, birth.a3coddist},
                    TopOrder::Stored},
                   {4,
                    "Lugar de Incripcion del nacido vivo",
                    {birth.xxcoddep, birth.xxcodprov, birth.xxcoddist},
                    TopOrder::Stored}},
    };
}

// The selectors start at 2 here. The initial table sets sex in the rows (7) against age in the
// columns (1).
Generator deathsGenerator() {
    const auto& death = site::defunciones;
    return {
        .screenName = "generadorreportedef",
        .records = &site::deaths,
        .subject = "Defunciones",
        .dateCaption = "Fecha de  Defuncion",
        .layoutPrefix = "de_1",
        .variables = deathVariables(site::kutadisa.byCode),
        .initialRows = 7,
        .initialColumns = 1,
        .places = {{2, "Residencia habitual del fallecido", {death.rh42dpto, death.rh43prov, death.rh44dist}},
                   {3, "Lugar de fallecimiento", {death.lf51dpto, death.lf52prov, death.lf53dist}}},
    };
}

Generator causesGenerator() {
    Generator generator = deathsGenerator();
    generator.screenName = "_generadorreportedef61";
    // Builds the list again because number 5 takes its classes without an order here, while
    // deathsGenerator sorts them by code.
    generator.variables = deathVariables(std::nullopt);
    std::ranges::move(causeVariables(), std::back_inserter(generator.variables));
    // Makes count create the CauseLinks that the added variables dereference; without it they
    // would meet a null pointer.
    generator.byCause = true;
    return generator;
}

} // namespace quorvane::reports
