#pragma once

#include "site/tables/declaration.h"

// The rows of the death tabulations and of the surveillance lists. A death whose row is missing here is counted
// nowhere.
namespace quorvane::site {

/// The 6/67 mortality list.
struct Gcaudef667 : Declaration {
    Gcaudef667();
    Column grupo = text("grupo", 1);
    Column desgrupo = text("desgrupo", 45);
    Column sgrupo = text("sgrupo", 3);
    Column dessgrupo = text("dessgrupo", 102);
    Column intervalo = text("intervalo", 200);
    KeyExpression byCode = namedBy(sgrupo);
};
inline const Gcaudef667 gcaudef667;

/// ICD-10 chapters. Neither this table nor the next is the one of that name in the folder cie10.
struct Capitulo : Declaration {
    Capitulo();
    Column capi_cod = text("capi_cod", 2);
    Column romano = text("romano", 5);
    Column capi_des = text("capi_des", 254);
    Column inicio = text("inicio", 3);
    Column fin = text("fin", 3);
    KeyExpression byCode = namedBy(capi_cod);
};
inline const Capitulo capitulo;

/// ICD-10 groups.
struct Grupo : Declaration {
    Grupo();
    Column grup_cod = text("grup_cod", 3);
    Column grup_des = text("grup_des", 254);
    Column inicio = text("inicio", 3);
    Column fin = text("fin", 3);
    Column capi_cod = text("capi_cod", 2);
    KeyExpression byCode = namedBy(grup_cod);
};
inline const Grupo grupo;

/// ICD-10 categories.
struct Categoria : Declaration {
    Categoria();
    Column cod = text("cod", 3);
    Column desc = text("desc", 254);
    KeyExpression byCode = namedBy(cod);
};
inline const Categoria categoria;

/// The categories of the pregnancy chapter, each with its group.
struct Grupomat : Declaration {
    Grupomat();
    Column codgrupo = text("codgrupo", 2);
    Column cadena = text("cadena", 7); ///< the group's codes, as in "O10-O16"
    Column desgrupo = text("desgrupo", 120);
    Column cod = text("cod", 3);
    Column desc = text("desc", 240);
    KeyExpression byCode = namedBy(cod);
};
inline const Grupomat grupomat;

/// How a row of either surveillance table begins: the disease.
struct DiseaseTable : Declaration {
    explicit DiseaseTable(std::string_view table);
    Column posicion = text("posicion", 2);
    Column cabecera = text("cabecera", 60);
    Column codcie10 = text("codcie10", 4);
    Column descie10 = text("descie10", 240);
};

/// The notifiable diseases.
struct Enfsujvig : DiseaseTable {
    Enfsujvig();
    Column cantidad = number("cantidad", 7); ///< the deaths that the last list counted
    Tag byPosition = codeTag("POSICION", posicion);
};
inline const Enfsujvig enfsujvig;

/// The deaths of the last list, one row each.
struct Enfsvdet : DiseaseTable {
    Enfsvdet();
    Column numreg = text("numreg", 8);
    Column numser = text("numser", 9);
    Column cdisa = text("cdisa", 2);
    Column ddisa = text("ddisa", 70);
    Column cred = text("cred", 2);
    Column cmred = text("cmred", 2);
    Column nomestab = text("nomestab", 45);
    Column dpto = text("dpto", 40);
    Column prov = text("prov", 40);
    Column dist = text("dist", 40);
    Column nombres = text("nombres", 82);
    Column sexo = text("sexo", 40);
    Column edad = text("edad", 43);
    Column fecdefu = date("fecdefu");
    Column certifica = text("certifica", 40);
    Column nommedico = text("nommedico", 35);
    Column colegio = text("colegio", 6);

    // The codes of lines a to f and of the basic cause, then their descriptions.
    Column ca = text("ca", 4);
    Column cb = text("cb", 4);
    Column cc = text("cc", 4);
    Column cd = text("cd", 4);
    Column ce = text("ce", 4);
    Column cf = text("cf", 4);
    Column cbas = text("cbas", 4);
    Column da = text("da", 240);
    Column db = text("db", 240);
    Column dc = text("dc", 240);
    Column dd = text("dd", 240);
    Column de = text("de", 240);
    Column df = text("df", 240);
    Column dbas = text("dbas", 240);
};
inline const Enfsvdet enfsvdet;

} // namespace quorvane::site
