/*
 * Rebuilds the tags of one register's tables, of the catalogs that both registers share and of the
 * register's origin table, one table after another. stepsOf lays the tables out in a list, rebuild
 * does one of them under an exclusive hold, and reindex walks the list. A table::Error ends the
 * work on its own table and becomes a line of the result, so the tables after it still get their
 * turn.
 */
#include "exchange/reindex.h"

namespace quorvane::exchange {
namespace {

using namespace site;

struct Step {
    const Declaration* table;
    // Null for a table that is rebuilt without being announced; its failure is still reported.
    const char* caption = nullptr;
};

constexpr Step ofBirths[] = {
    {&nacidviv, "NACIMIENTOS (NACIDVIV.DBF)"},
    {&sitocurr, "SITIO DE OCURRENCIA (SITOCUR.DBF)"},
    {&attparto, "ATENCION DE PARTO (ATTPARTO.DBF)"},
    {&tipparto, "TIPO DE PARTO (TIPPARTO.DBF)"},
    {&condpart, "CONDICON DE PARTO (CONDPART.DBF)"},
    {&nivinstruccion},
    {&estconyuge, "ESTADO CONYUGAL (ESTCONYUGE.DBF)"},
    {&grupocupacion, "OCUPACION DE LA MADRE (GRUPOCUPACION.DBF)"},
    {&logenvio, "ENVIO (LOGENVIO.DBF)"},
};

constexpr Step ofDeaths[] = {
    {&defunciones, "DEFUNCIONES (DEFUNCIONES.DBF)"},
    {&sitocurrdef, "SITIO DE OCURRENCIA (SITOCURdef.DBF)"},
    {&ocupacion, "OCUPACIONES (OCUPACION.DBF)"},
    {&institucion, "INSTITUCION (INSTITUCION.DBF)"},
    {&tipodocum, "TIPO DOCUMENTO (TIPODOCUM.DBF)"},
    {&tiposexo, "TIPO SEXO (TIPOSEXO.DBF)"},
    {&tiempo, "PERIODO DE EDAD (TIEMPO.DBF)"},
    {&estconyugedef, "ESTADO CONYUGAL (ESTCONYUGEDEF.DBF)"},
    {&nivinstrucciondef, "NIVEL DE INSTRUCCION (NIVINSTRUCCIONDEF.DBF)"},
    {&t35, "PREGUNTA 35 (T35.DBF)"},
    {&t62, "PREGUNTA 62 (T62.DBF)"},
    {&t64, "PREGUNTA 64 (T64.DBF)"},
    {&t65, "PREGUNTA 65 (T65.DBF)"},
    {&t71, "PREGUNTA 71 (T71.DBF)"},
    {&logenviodef, "ENVIO (LOGENVIODEF.DBF)"},
    {&catcie10, "CIE10 (CATCIE10.DBF)"},
};

constexpr Step ofBoth[] = {
    {&usuario},  {&perfil},   {&pais},     {&continen},
    {&kutadpto}, {&kutaprov}, {&kutadist}, {&kutacenp, "CENTRO POBLADO (KUTACENP.DBF)"},
    {&kutadisa}, {&kutarede}, {&kutamicr}, {&estado},
};

// Whatever is not births gets the deaths list. Births come to 9 own tables, 12 shared, declarante
// and the origin, 23 steps; deaths to 16, 12 and the origin, 29.
std::vector<Step> stepsOf(const Register& which) {
    const auto own = which == births ? std::span<const Step>(ofBirths) : std::span<const Step>(ofDeaths);
    std::vector<Step> steps(own.begin(), own.end());
    steps.insert(steps.end(), std::begin(ofBoth), std::end(ofBoth));
    if (which == births)
        steps.push_back({&declarante});
    steps.push_back({&which.origin});
    return steps;
}

void rebuild(const Site& site, const Register& which, const Declaration& declared) {
    // Installations made before it was kept lack it.
    if (&declared == &which.origin)
        site.openMade(declared);
    auto table = site.openExclusive(declared);
    // A table held elsewhere gives no handle rather than an exception; throwing here sends it down
    // the same path as a damaged one.
    if (!table)
        throw table::Error(table::Error::Kind::InUse, declared.file());
    table->buildTags(declared.reindexedTags());
}

} // namespace

QStringList reindex(const Site& site, const Register& which, const std::function<void(const QString&)>& announce) {
    QStringList failures;
    for (const Step& step : stepsOf(which)) {
        if (step.caption)
            announce(step.caption);
        try {
            rebuild(site, which, *step.table);
        } catch (const table::Error& error) {
            // Another kind of exception, or one thrown by announce, ends the whole run, and the
            // tables already rebuilt stay rebuilt.
            failures.push_back(error.what());
        }
    }
    return failures;
}

} // namespace quorvane::exchange
