/*
 * Defines the options of the list screens, each joining one table of `DeathLists` to a file name
 * and a printed layout. The table is held as a pointer to member, so an option exists before any
 * run and can be applied to the lists of whichever run follows. The layouts refer to the columns
 * of that table by name.
 */
#include "reports/tabulations/listings.h"

#include "reports/tabulations/presentation.h"

namespace quorvane::reports {
namespace {

// Serves both kinds of detail list. `codcie10` and `descie10` hold what the rule put there, a
// disease or a maternal cause, so the caller gives their heading. Each row is one death with
// nothing to add up, hence no totals.
output::Layout detailLayout(const QString& name, const QString& title, const QString& reasonHead) {
    return {
        .name = name,
        .title = title,
        .labels = {{.head = "Registro", .fields = {"numreg"}},
                   {.head = "Apellidos y nombres", .fields = {"nombres"}, .wrapAt = 26}},
        .columns = {{.head = "Serie", .fields = {"numser"}},
                    {.head = "Sexo", .fields = {"sexo"}},
                    {.head = "Edad", .fields = {"edad"}},
                    {.head = "Fecha", .fields = {"fecdefu"}},
                    {.head = "Departamento", .fields = {"dpto"}, .group = "Lugar de registro", .wrapAt = 16},
                    {.head = "Provincia", .fields = {"prov"}, .group = "Lugar de registro", .wrapAt = 16},
                    {.head = "Distrito", .fields = {"dist"}, .group = "Lugar de registro", .wrapAt = 16},
                    {.head = "Establecimiento", .fields = {"nomestab"}, .wrapAt = 20},
                    {.head = reasonHead, .fields = {"codcie10", "descie10"}, .wrapAt = 22},
                    {.head = "Causa básica", .fields = {"cbas", "dbas"}, .wrapAt = 22},
                    {.head = "Causas certificadas",
                     .fields = {"ca", "da", "cb", "db", "cc", "dc", "cd", "dd", "ce", "de", "cf", "df"},
                     .wrapAt = 36},
                    {.head = "Certificado por", .fields = {"certifica", "nommedico", "colegio"}, .wrapAt = 20}},
        .totals = output::Totals::None,
    };
}

} // namespace

// Neither option names a selection, so both take the default, `Notifiable`, and show two sides of
// the same kind of run.
std::vector<Listing> surveillanceListings() {
    return {
        {.caption = "Enfermedades Sujetas a Vigilancia (Consolidado)",
         .table = &DeathLists::enfsujvig,
         .fileName = "RP_0001",
         .layout = {.name = "enfsujvig",
                    .title = "Defunciones con enfermedades sujetas a vigilancia: consolidado",
                    .labels = {{.head = "N.º", .fields = {"posicion"}},
                               {.head = "CIE-10", .fields = {"codcie10"}},
                               {.head = "Enfermedad", .fields = {"descie10"}, .wrapAt = 70}},
                    .columns = {{.head = "Defunciones", .fields = {"cantidad"}}},
                    .sectionBy = {"cabecera"}}},
        {.caption = "Enfermedades Sujetas a Vigilancia (Detalle)",
         .table = &DeathLists::enfsvdet,
         .fileName = "RP_0002",
         .layout =
             detailLayout("enfsvdet", "Defunciones con enfermedades sujetas a vigilancia: detalle", "Enfermedad")},
    };
}

// The disease table is not offered here, since a maternal run leaves its counts at zero.
std::vector<Listing> maternalListings() {
    return {{.caption = "Muertes en Mujeres en edad reproductiva",
             .selection = Selection::Maternal,
             .table = &DeathLists::enfsvdet,
             .fileName = "RP_0003",
             .layout = detailLayout("enfsvdet2", "Defunciones con una causa del embarazo, el parto o el puerperio",
                                    "Causa materna")}};
}

QStringList headingLinesOf(const DeathLists& lists, const Period& period) {
    // Taken from the deaths listed, for the consolidated list as well. If 12 deaths are listed and
    // one has no stored disease, this says 12 while the counts add up to 11.
    const std::size_t glo_ntotcasos = lists.enfsvdet.rows().size();
    return {deathPeriodLine(period), QString("Total de casos: %1").arg(glo_ntotcasos)};
}

} // namespace quorvane::reports
