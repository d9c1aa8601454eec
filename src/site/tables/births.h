#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// One row for each live birth. Packages carry whole rows, so order and widths are the same at every site.
struct Nacidviv : RecordTable {
    Nacidviv();
    Column numformat = text("numformat", 9); ///< printed on the form

    // Items 1 to 9: the child and the delivery.
    Column a1sexo = text("a1sexo", 1);
    Column a2fechanac = date("a2fechanac");
    Column a3coddep = text("a3coddep", 2);
    Column a3codprov = text("a3codprov", 2);
    Column a3coddist = text("a3coddist", 2);
    Column a5codesta = text("a5codesta", 10); ///< the locality's code
    Column a5otrsito = text("a5otrsito", 40); ///< the locality's name
    Column a4peso = number("a4peso", 4);
    Column a5codtiest = text("a5codtiest", 2);
    Column a6codati = text("a6codati", 2);
    Column a7codtpar = text("a7codtpar", 2);
    Column a8codtcon = text("a8codtcon", 2);
    Column a9sdurac = number("a9sdurac", 2);

    // Items 10 to 18: the mother. Department "00" of her birthplace is abroad: continent and country follow.
    Column a10apllptm = text("a10apllptm", 30);
    Column a10apllmtm = text("a10apllmtm", 30);
    Column a10nommadr = text("a10nommadr", 40);
    Column a11eddmdre = number("a11eddmdre", 2);
    Column a12leeescr = text("a12leeescr", 1);
    Column a13codni = text("a13codni", 2);
    Column a14rhmdep = text("a14rhmdep", 2);
    Column a14rhmprov = text("a14rhmprov", 2);
    Column a14rhmdist = text("a14rhmdist", 2);
    Column a15lnmdep = text("a15lnmdep", 2);
    Column a15lnmprov = text("a15lnmprov", 2);
    Column a15lnmdist = text("a15lnmdist", 2);
    Column a16codoma = text("a16codoma", 2);
    Column a17codecm = text("a17codecm", 2);
    Column a18nhmav = number("a18nhmav", 2);     ///< children alive
    Column a18nhmfa = number("a18nhmfa", 2);     ///< children who died
    Column a18totembz = number("a18totembz", 2); ///< pregnancies
    Column a18nhmayn = number("a18nhmayn", 2);   ///< abortions and stillbirths

    // Item 19: who attended, and where.
    Column a19patappa = text("a19patappa", 30);
    Column a19patapma = text("a19patapma", 30);
    Column a19patnomb = text("a19patnomb", 40);
    Column a19codest = text("a19codest", 10);
    Column a19adirecc = text("a19adirecc", 60);

    // The civil-registry inscription.
    Column xxcoddep = text("xxcoddep", 2);
    Column xxcodprov = text("xxcodprov", 2);
    Column xxcoddist = text("xxcoddist", 2);
    Column insappat = text("insappat", 30);
    Column insapmat = text("insapmat", 30);
    Column insnombr = text("insnombr", 40);
    Column incnlibro = text("incnlibro", 9);
    Column insnacta = text("insnacta", 12);
    Column incfinscri = date("incfinscri");
    Column inccoddecl = text("inccoddecl", 1);

    Column fecregist = date("fecregist");
    Column fecmodreg = date("fecmodreg");
    Column usuario = text("usuario", 2); ///< the user's code
    Column codregistr = text("codregistr", 8);
    Column numlote = text("numlote", 6);
    Column numenvio = number("numenvio", 4);

    Tag byKey = tag("nacidviv", coddisa + codred + codmicred + ptodigi + codregistr);
    Tag byKeyingDate = tag("fecregist", fecregist);
    Tag byChangeDate = tag("fecmodreg", fecmodreg);
    Tag byPackage = tag("numenvio", numenvio);
    Tag byFirstSurname = tag("apepat", trimmed(a10apllptm));
    Tag bySecondSurname = tag("apemat", trimmed(a10apllmtm));
    Tag byBothSurnames = tag("apepatmat", trimmed(a10apllptm) + trimmed(a10apllmtm));
    Tag bySerial = tag("numfor", numformat);
};
inline const Nacidviv nacidviv;

/// One row. Each counter has a digit more than the numbers it gives, so that it can pass the last of them.
struct Correla : Declaration {
    Correla();
    Column corrregnum = number("corrregnum", 9); ///< the next record number
    Column numcorrlot = number("numcorrlot", 7); ///< the current batch
    Column numenvio = number("numenvio", 5);     ///< the next package number
};
inline const Correla correla;

/// One row: the limits, both included, of the numeric answers of a birth.
struct Rango : Declaration {
    Rango();
    Column ranmineda = number("ranmineda", 2);
    Column ranmaxeda = number("ranmaxeda", 2);
    Column ranminpeso = number("ranminpeso", 4);
    Column ranmaxpeso = number("ranmaxpeso", 4);
    Column ranminemb = number("ranminemb", 2);
    Column ranmaxemb = number("ranmaxemb", 2);
    Column ranminhij = number("ranminhij", 2);
    Column ranmaxhij = number("ranmaxhij", 2);
    Column ranminfal = number("ranminfal", 2);
    Column ranmaxfal = number("ranmaxfal", 2);
    Column ranminabo = number("ranminabo", 2);
    Column ranmaxabo = number("ranmaxabo", 2);
    Column ranmintem = number("ranmintem", 2);
    Column ranmaxtem = number("ranmaxtem", 2);
};
inline const Rango rango;

} // namespace quorvane::site
