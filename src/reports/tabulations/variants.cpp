/*
 * Builds the fixed table that describes each tabulation screen, and gives each option its text.
 * Four places held in a death record are set up first and then combined: a variant names one place
 * to filter by and one whose districts make the rows. The table is made once and shared, while
 * captions are found by the number of the tabulation.
 */
#include "reports/tabulations/variants.h"

#include "site/tables/deaths.h"

namespace quorvane::reports {
namespace {

using enum Tabulation;

std::vector<Variant> makeVariants() {
    const auto& def = site::defunciones;
    const Basis registration{{def.rg11dpto, def.rg12prov, def.rg13dist},
                             "Lugar de registro",
                             "   Segun Distrito del Lugar de Inscripcion     "};
    const Basis residence{{def.rh42dpto, def.rh43prov, def.rh44dist},
                          "Residencia habitual",
                          "Segun Distrito del Lugar de Residencia Habitual"};
    const Basis death{{def.lf51dpto, def.lf52prov, def.lf53dist},
                      "Lugar de fallecimiento",
                      "Segun Distrito del Lugar de Fallecimiento"};
    // It has no title because it serves here as a filter and not as the source of rows; in
    // `groupedBy` it would leave that heading blank.
    const Basis office{{def.coddisa, def.codred, def.codmicred}, "Disa, red y microred"};

    // Same order as the enumeration, so an option's place in the list agrees with its number.
    // Hidden options stay in the list, which keeps that agreement.
    const std::vector all{List667, Chapters,  ExternalCauses,      Injuries, SitesOfOccurrence, MaternalByCertification,
                          Months,  Districts, MaternalByDiagnosis, Groups,   Categories};
    // Filters and groups by the same place. Four of the eleven options are hidden, so seven show;
    // the forms keep their defaults, full for the preview and reduced for the spreadsheet.
    const auto causesOnly = [&](const QString& name, const QString& caption, const Basis& basis) {
        return Variant{.name = name,
                       .caption = caption,
                       .closeBox = true,
                       .filteredBy = basis,
                       .groupedBy = basis,
                       .topOrder = TopOrder::Stored,
                       .options = all,
                       .hidden = {Injuries, MaternalByCertification, Months, Districts}};
    };
    // The form given for the preview is what makes `perDistrict()` true, and with it `Months`
    // takes a range of dates instead of a calendar year.
    const auto perDistrict = [](const QString& name, const QString& caption, const Basis& basis) {
        return Variant{.name = name,
                       .caption = caption,
                       .filteredBy = basis,
                       .groupedBy = basis,
                       .options = {MaternalByCertification, Months},
                       .previewed = Form::PerDistrict,
                       .exported = Form::PerDistrict};
    };
    // The menus open screens under these same names, so a name must change in both places. The
    // first variant filters by health office yet lists the districts of registration.
    return {
        {.name = "frmrepvarios",
         .caption = "DEFUNCIONES     ------> Reportes",
         .closeBox = true,
         .filteredBy = office,
         .groupedBy = registration,
         .topOrder = TopOrder::Stored,
         .options = all,
         .hidden = {Injuries},
         .previewed = Form::ByOffice,
         .exported = Form::ByOffice},
        {.name = "_frmrepvarios2",
         .caption = "DEFUNCIONES     ------> Reportes por lugar de registro",
         .filteredBy = registration,
         .groupedBy = registration,
         .options = all,
         .hidden = {Injuries}},
        causesOnly("_frmrepvarios3", "DEFUNCIONES -Reportes por lugar de residencia habitual", residence),
        causesOnly("_frmrepvarios4", "DEFUNCIONES -Reportes por lugar de fallecimiento", death),
        perDistrict("_v1", "DEFUNCIONES  Reportes por lugar de registro ", registration),
        perDistrict("_v2", "DEFUNCIONES  Reportes por lugar de residencia", residence),
        perDistrict("_v3", "DEFUNCIONES  Reportes por lugar de fallecimiento", death),
    };
}

} // namespace

// The first call builds the table and later calls share it, so the span stays valid after the
// call.
std::span<const Variant> variants() {
    static const std::vector<Variant> all = makeVariants();
    return all;
}

QString captionOf(Tabulation tabulation) {
    constexpr const char* captions[] = {
        "Defunciones Registradas por Grupos de Edad y Sexo Segun lista 6/67 OPS",
        "Defunciones Registradas por Grupos de Edad y Sexo Segun Capitulos de Enfermedades",
        "Defunciones Registradas Por Grupos De Edad y Sexo Segun Grupo del CAPITULO XX",
        "Defunciones Registradas por Grupos de Edad y Sexo Segun CAPITULO XIX",
        "Defunciones Registradas por Sitio De Ocurrencia, Segun Capitulos de Enfermedades",
        "Defunciones Maternas, por Tipo de Certificacion",
        "Defunciones Registradas por Ano y Meses ",
        "Defunciones registradas por Grupo Edad y Sexo ",
        "Defunciones Maternas   por Grupos de Edad, Segun  Diagnostico",
        "Defunciones Registradas por Grupos de Edad y Sexo Segun Grupos de Enfermedades",
        "Defunciones Registradas por Grupos de Edad y Sexo Segun Categorias de Enfermedades",
    };
    // Numbers start at 1 and the array at 0: `Months` is 7 and takes captions[6]. A new tabulation
    // needs its caption at the matching position.
    return captions[static_cast<int>(tabulation) - 1];
}

} // namespace quorvane::reports
