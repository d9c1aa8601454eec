#pragma once

#include "site/tables/declaration.h"

namespace quorvane::site {

/// One row for each death certificate. Packages carry whole rows, so order and widths are the same at every site.
struct Defunciones : RecordTable {
    Defunciones();
    Column numserie = text("numserie", 9); ///< printed on the form

    // Block 1: the statistics office.
    Column rg11dpto = text("rg11dpto", 2);
    Column rg12prov = text("rg12prov", 2);
    Column rg13dist = text("rg13dist", 2);
    Column rg14codloc = text("rg14codloc", 10);
    Column rg14desloc = text("rg14desloc", 30);
    Column rg15libro = text("rg15libro", 9);
    Column rg16acta = text("rg16acta", 12);
    Column rg17fecha = date("rg17fecha");

    // Block 2: identity.
    Column id21nombre = text("id21nombre", 30);
    Column id22apepat = text("id22apepat", 25);
    Column id23apemat = text("id23apemat", 25);
    Column id24apecas = text("id24apecas", 20);
    Column id25tipdoc = text("id25tipdoc", 1);
    Column id25numdoc = text("id25numdoc", 20);

    // Block 5: place, date and time of death.
    Column lf51dpto = text("lf51dpto", 2);
    Column lf52prov = text("lf52prov", 2);
    Column lf53dist = text("lf53dist", 2);
    Column lf54codloc = text("lf54codloc", 10);
    Column lf54desloc = text("lf54desloc", 30);
    Column lf55direcc = text("lf55direcc", 30);
    Column lf56fecha = date("lf56fecha");
    Column lf56hora = text("lf56hora", 5);
    Column lf57codsit = text("lf57codsit", 1);
    Column lf57inst = text("lf57inst", 1);
    Column lf57nomest = text("lf57nomest", 45);
    Column lf57codest = text("lf57codest", 10);

    // Block 3: the deceased.
    Column da31sexo = text("da31sexo", 1);
    Column da32edad = number("da32edad", 3); ///< in the unit of da32tiem
    Column da32tiem = text("da32tiem", 1);
    Column da33conyu = text("da33conyu", 1);
    Column da34codniv = text("da34codniv", 2);
    Column da35codocu = text("da35codocu", 6);
    Column da35sino = text("da35sino", 1);

    // Block 4: usual residence. Department "00" is abroad: continent and country follow.
    Column rh42dpto = text("rh42dpto", 2);
    Column rh43prov = text("rh43prov", 2);
    Column rh44dist = text("rh44dist", 2);
    Column rh45codloc = text("rh45codloc", 10);
    Column rh45desloc = text("rh45desloc", 30);
    Column rh47calle = text("rh47calle", 30);
    Column rh47lote = text("rh47lote", 10);
    Column rh47urb = text("rh47urb", 25);

    // Block 6: certification; then the code, the interval and the wording of lines a) to f).
    Column cd61cocer = text("cd61cocer", 1);
    Column cd62codec = text("cd62codec", 1);
    Column cd63ciea = text("cd63ciea", 4);
    Column cd63cieb = text("cd63cieb", 4);
    Column cd63ciec = text("cd63ciec", 4);
    Column cd63cied = text("cd63cied", 4);
    Column cd63ina = text("cd63ina", 12);
    Column cd63inb = text("cd63inb", 12);
    Column cd63inc = text("cd63inc", 12);
    Column cd63ind = text("cd63ind", 12);
    Column cd63ciee = text("cd63ciee", 4);
    Column cd63cief = text("cd63cief", 4);
    Column cd63ine = text("cd63ine", 12);
    Column cd63inf = text("cd63inf", 12);
    Column cd63cieade = text("cd63cieade", 40);
    Column cd63ciebde = text("cd63ciebde", 40);
    Column cd63ciecde = text("cd63ciecde", 40);
    Column cd63ciedde = text("cd63ciedde", 40);
    Column cd63cieede = text("cd63cieede", 40);
    Column cd63ciefde = text("cd63ciefde", 40);
    Column cd63caubas = text("cd63caubas", 4); ///< the basic cause
    Column cd64codvio = text("cd64codvio", 1);
    Column cd65codaut = text("cd65codaut", 1);

    // Block 7: the certifier.
    Column dp71med = text("dp71med", 1);
    Column dp72nombre = text("dp72nombre", 35);
    Column dp73dni = text("dp73dni", 8);
    Column dp74cmp = text("dp74cmp", 6);
    Column dp75direcc = text("dp75direcc", 30);
    Column dp76profes = text("dp76profes", 15);
    Column dp77distri = text("dp77distri", 20);

    // Block 8: women of reproductive age.
    Column mm81duran = text("mm81duran", 1);
    Column mm82cpren = text("mm82cpren", 1);
    Column mm83edges = number("mm83edges", 2);

    Column fecregistr = date("fecregistr");
    Column fecmodreg = date("fecmodreg");
    Column usuario = text("usuario", 15); ///< the login name
    Column codregistr = text("codregistr", 8);
    Column numenvio = number("numenvio", 4);

    // Quality control.
    Column ctrlnobas = number("ctrlnobas", 1);
    Column ctrltriv = number("ctrltriv", 1);
    Column ctrledad = number("ctrledad", 1);
    Column ctrlsexo = number("ctrlsexo", 1);
    Column ctrlmodif = logical("ctrlmodif");

    Tag byKey = tag("DEFUNCIONE", coddisa + codred + codmicred + ptodigi + codregistr);
    Tag byKeyingDate = tag("fecregistr", fecregistr);
    Tag byChangeDate = tag("fecmodreg", fecmodreg);
    Tag byPackage = tag("numenvio", numenvio);
    Tag byFirstSurname = tag("apepat", trimmed(id22apepat));
    Tag bySecondSurname = tag("apemat", trimmed(id23apemat));
    Tag bySerial = tag("numfor", numserie);
};
inline const Defunciones defunciones;

/// One row. Each counter has a digit more than the numbers it gives, so that it can pass the last of them.
struct Correladef : Declaration {
    Correladef();
    Column corregdef = number("corregdef", 9);   ///< the next record number
    Column numenvidef = number("numenvidef", 5); ///< the next package number
};
inline const Correladef correladef;

} // namespace quorvane::site
