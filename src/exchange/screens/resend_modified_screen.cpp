/*
 * Sends again the records that were modified after they had been entered in a register. It
 * describes its list to DueRecordsScreen through a Kind, and the base supplies the form, the
 * counting and the sending; generate adds the question to the clerk and the closing message.
 */
#include "exchange/screens/resend_modified_screen.h"

#include "exchange/screens/log_list.h"
#include "exchange/screens/long_work.h"

namespace quorvane::exchange {

using forms::RowGrid;

// The base is built from what kindOf returns, before this object exists, which is why kindOf is
// static and gets the site and register as arguments.
ResendModifiedScreen::ResendModifiedScreen(forms::Desk& desk, const site::Site& site, const site::Register& which)
    : DueRecordsScreen(desk, site, which, kindOf(site, which)) {}

ResendModifiedScreen::Kind ResendModifiedScreen::kindOf(const site::Site& site, const site::Register& which) {
    // Decides the wording and the columns that differ between the registers: births show the lot
    // number and the department of birth, deaths the serial and the department of death.
    const bool births = which == site::births;
    return {
        .name = "frmenviomodifzip2",
        .title = "PROCESO DE REENVIO ",
        .heading = births ? "REGISTROS DE NACIMIENTOS MODIFICADOS PARA ENVIAR"
                          : "REGISTROS  MODIFICADOS DE DEFUNCIONES PARA ENVIO",
        .firstDayLabel = "Fecha de Modificacion Inicio",
        .lastDayLabel = "Fecha de Modificacion Termino",
        .due = modifiedRecords(which),
        .fields = {{"FechaModifReg", which.fecmodreg},
                   {"NumeroRegistro", which.codregistr},
                   births ? RowGrid::Field("NumeroLote", site::nacidviv.numlote)
                          : RowGrid::Field("NumeroSerie", which.serial),
                   births ? departmentField(site, "DepartaNacido", site::nacidviv.a3coddep)
                          : departmentField(site, "DepartFallecido", site::defunciones.rg11dpto),
                   {births ? "FecNacimiento" : "FecFallecido", which.eventDate},
                   stateField(site, "Estado Registro", which.table.estado),
                   {"NºEnvio", which.numenvio}},
    };
}

void ResendModifiedScreen::generate() {
    // The checks run from left to right, so with nothing due the clerk is not asked at all.
    if (!anyDue() ||
        !acceptOrCancel(*this, "Proceso de Reenvio",
                        "Se Generará un Envio conteniendo " + total() + " Registros Modificados", forms::Answer::Yes))
        return;
    // The text is made after the send, from the package that came out of it, so it gives the
    // number that travelled. That number is padded to ten places: 42 gets eight spaces before it.
    send("PROCESO DE REENVIO", resendModified, [](const SentPackage& package) -> QString {
        return "SE HA CREADO EL ARCHIVO \n" + text::fromPath(package.archive) + "\nCONTENIENDO " +
               QString::number(package.records).rightJustified(10) + " REGISTROS MODIFICADOS";
    });
}

} // namespace quorvane::exchange
