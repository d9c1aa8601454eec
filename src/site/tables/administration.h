#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// One row, in the installation's own directory: where its data are.
struct RutaDatos : Declaration {
    RutaDatos();
    Column nomruta = text("nomruta", 254);
};
inline const RutaDatos rutaDatos;

/// One row: which data-entry point this is, and its settings.
struct Parametro : Declaration {
    Parametro();
    Column cdisa = text("cdisa", 2); ///< blank until the site is configured
    Column nombredisa = text("nombredisa", 30);
    Column cred = text("cred", 2);
    Column nombrered = text("nombrered", 30);
    Column cmred = text("cmred", 2);
    Column ptodig = text("ptodig", 2);
    Column imagen = text("imagen", 254);       ///< the wallpaper's path
    Column sec_usuari = text("sec_usuari", 2); ///< the last user code given
    Column tamlote = number("tamlote", 6);     ///< births in a batch
    Column sumando = number("sumando", 2);     ///< the addend of the password scrambler
};
inline const Parametro parametro;

struct Usuario : Declaration {
    Usuario();
    Column codusuario = text("codusuario", 2);
    Column codperfil = text("codperfil", 1);
    Column nombre = text("nombre", 15); ///< as wide as the death record keeps it
    Column documento = text("documento", 20);
    Column passw = text("passw", 10); ///< scrambled
    Column flgactivo = logical("flgactivo");
    Tag byCode = codeTag("CODUSUARIO", codusuario);
    Tag byProfile = tag("CODPERFIL", codperfil);
    Tag byName = tag("NOMBRE", upper(trimmed(nombre)));
};
inline const Usuario usuario;

struct Perfil : Declaration {
    Perfil();
    Column codperfil = text("codperfil", 1);
    Column nombperfil = text("nombperfil", 15);
    Column descperfil = memo("descperfil");
    Tag byCode = codeTag("CODPERFIL", codperfil);
};
inline const Perfil perfil;

} // namespace quorvane::site
