#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// What a package says of itself. Both logs begin with these columns, so their handles serve the rows of either.
struct PackageLog : Declaration {
    explicit PackageLog(std::string_view table);
    Column numenvio = number("numenvio", 4);
    Column fecenvio = date("fecenvio");
    Column horaenvio = text("horaenvio", 8);
    Column cdisa = text("cdisa", 2);
    Column cred = text("cred", 2);
    Column cmred = text("cmred", 2);
    Column ptodig = text("ptodig", 2);
    Column fecini = date("fecini");
    Column fecfin = date("fecfin");
    Column usuario = text("usuario", 2); ///< the user's code
    Column cantreg = number("cantreg", 8);
    Column reginicial = text("reginicial", 8);
    Column regfinal = text("regfinal", 8);
    Column nombrearch = text("nombrearch", 16);
    Column estado = text("estado", 1); ///< "E" for a first send, "R" for a resend
};

/// One row for each package made here.
struct SendLog : PackageLog {
    explicit SendLog(std::string_view table);
    Tag bySite = tag("LOGENVIO", cdisa + cred + cmred + ptodig + asText(numenvio, 4));
    Tag byPackage = tag("LOGNUMENVI", numenvio);
};
inline const SendLog logenvio{"logenvio"};
inline const SendLog logenviodef{"logenviodef"};

/// One row for each package merged here.
struct ReceptionLog : PackageLog {
    explicit ReceptionLog(std::string_view table);
    Column fecharecep = date("fecharecep");
    Column nuevos = number("nuevos", 8);
    Column actualizad = number("actualizad", 8);
    Column noproces = number("noproces", 8); ///< despite its name, the rows processed
};
inline const ReceptionLog logrecepdef{"logrecepdef"};

struct Logrecep : ReceptionLog {
    Logrecep();
    Tag byDate = tag("logrecep", fecharecep);
};
inline const Logrecep logrecep;

/// For each record that a reception wrote, the package that brought the version held, so that a package made before
/// it never takes its place. It is this office's own: no package carries it and no backup, so a restore, or a record
/// merged before it was kept, leaves rows that no longer describe what is held; `huella` tells them.
struct Origin : Declaration {
    explicit Origin(std::string_view table);
    Column clave = text("clave", 16); ///< the record's site key and number
    Column cdisa = text("cdisa", 2);  ///< the sender's four codes, as in its log row
    Column cred = text("cred", 2);
    Column cmred = text("cmred", 2);
    Column ptodig = text("ptodig", 2);
    Column numenvio = number("numenvio", 4);
    Column huella = text("huella", 16);      ///< of the answers held, as answersPrint gives it
    Column corregido = text("corregido", 1); ///< "S" once a clerk here has changed the record since
    Tag byKey = tag("clave", clave);
};
inline const Origin origennac{"origennac"};
inline const Origin origendef{"origendef"};

/// Emptied by each reception of births; nothing fills it.
struct Regnoproce : Declaration {
    Regnoproce();
    Column codregistr = text("codregistr", 8);
};
inline const Regnoproce regnoproce;

} // namespace quorvane::site
