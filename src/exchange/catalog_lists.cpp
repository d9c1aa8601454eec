/*
 * Holds the texts that go with each replaceable catalog and puts together the list of one
 * register: its own catalogs first, then those common to both, and for births the ranges last. The
 * arrays are constexpr, so the tables they point to have static storage and the pointers in the
 * returned copies stay valid.
 */
#include "exchange/catalog_lists.h"

namespace quorvane::exchange {
namespace {

using namespace site;

// A row without a fourth value, such as that of condpart, leaves progressLine null.
constexpr UpdatedCatalog ofBirths[] = {
    {&sitocurr, "Sitio Ocurrencias", "Tabla Sitio de Ocurrencia", "Actualizando Tabla Sitio de Ocurrencia"},
    {&attparto, "Atencion de Parto", "Tabla Atencion de Parto", "Actualizando Tabla Atencion de Parto"},
    {&tipparto, "Tipo de Parto", "Tabla Tipo de Parto", "Actualizando Tabla Tipo parto"},
    {&condpart, "Condicion de Parto", "Tabla Condicion de Parto"},
    {&nivinstruccion, "NIVINSTRUCCION.DBF", "Tabla Nivel de Instruccion"},
    {&estconyuge, "ESTCONYUGE.DBF", "Tabla Esatado Conyugal"},
    {&grupocupacion, "GRUPOCUPACION.DBF", "Tabla Grupo de Ocupacion"},
};

// ocupacio and ocupacion are two separate declarations with similar labels, and both are in the
// list.
constexpr UpdatedCatalog ofDeaths[] = {
    {&sitocurrdef, "Sitio Ocurrencias", "Tabla Sitio de Ocurrencia", "Actualizando Tabla Sitio de Ocurrencia"},
    {&ocupacio, "Ocupacion", "Tabla Ocupacion", "Actualizando Tabla Ocupacion"},
    {&institucion, "Institucion", "Tabla Institucion", "Actualizando Tabla Institucion"},
    {&tipodocum, "Tipo Documento", "Tabla Tipo Documento"},
    {&nivinstrucciondef, "NIVINSTRUCCIONdef.DBF", "Tabla Nivel de Instruccion"},
    {&estconyugedef, "ESTCONYUGEdef.DBF", "Tabla Estado Conyugal"},
    {&ocupacion, "OCUPACION.DBF", "Tabla  de Ocupacion"},
};

constexpr UpdatedCatalog ofBoth[] = {
    {&kutadisa, "KUTADISA.DBF", "Tabla Disas"},
    {&kutarede, "KUTAREDE.DBF", "Tabla Redes"},
    {&kutamicr, "KUTAMICR.DBF", "Tabla MicroRedes"},
    {&kutadpto, "KUTADPTO.DBF", "Tabla Departamentos"},
    {&kutaprov, "KUTAPROV.DBF", "Tabla Provinias"},
    {&kutadist, "KUTADIST.DBF", "Tabla Distritos", "Actualizando Tabla Distritos"},
    {&kutacenp, "KUTACENP.DBF", "Tabla Centro Poblado", "Actualizando Tabla Centro Poblado"},
};

} // namespace

std::vector<UpdatedCatalog> updatedCatalogs(const Register& which) {
    // One reference serves either array only while both have the same length, now seven: a row
    // added to just one of them stops this from compiling.
    const auto& own = which == births ? ofBirths : ofDeaths;
    std::vector<UpdatedCatalog> list(std::begin(own), std::end(own));
    list.insert(list.end(), std::begin(ofBoth), std::end(ofBoth));
    // Births thus get 7 + 7 + 1 = 15 catalogs, and deaths 14.
    if (which == births)
        list.push_back({&rango, "RANGO.DBF", "Tabla Rangos", "Actualizando Tabla Rangos"});
    return list;
}

} // namespace quorvane::exchange
