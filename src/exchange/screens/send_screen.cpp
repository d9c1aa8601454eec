/*
 * Makes the first send of records that have not left the site yet. DueRecordsScreen gets a Kind
 * that lists every unsent record, while a second choice, kept here, is narrowed to a period. Both
 * are needed because a register may hold unsent records with none of them keyed in that period,
 * and generate then says so instead of making an empty package.
 */
#include "exchange/screens/send_screen.h"

#include "exchange/screens/log_list.h"
#include "exchange/screens/long_work.h"

namespace quorvane::exchange {

using forms::RowGrid;

// The base comes first in the list and must: period() belongs to it and can be asked only once it
// is built.
SendScreen::SendScreen(forms::Desk& desk, const site::Site& site, const site::Register& which)
    : DueRecordsScreen(desk, site, which, kindOf(site, which)), inPeriod_(unsentRecords(which, period())) {}

SendScreen::Kind SendScreen::kindOf(const site::Site& site, const site::Register& which) {
    // Picks the columns that exist in one register alone. Births are listed with the lot number
    // and the department of birth, deaths with the serial and the place of death.
    const bool births = which == site::births;
    return {
        .name = "frmenviozip",
        .title = "PROCESO DE ENVIO   ",
        .heading = births ? "REGISTROS DE NACIMIENTOS PARA ENVIO" : "REGISTROS DE DEFUNCIONES PARA ENVIO",
        .firstDayLabel = "Fecha de Digitacion Inicio",
        .lastDayLabel = "Fecha de Digitacion Termino",
        .due = unsentRecords(which),
        .fields = {{"FechaDigitacion", which.keyingDate},
                   {"NumeroRegistro", which.codregistr},
                   births ? RowGrid::Field("NumeroLote", site::nacidviv.numlote)
                          : RowGrid::Field("NumeroFicha", which.serial),
                   births ? departmentField(site, "DepartamentoDelNacido", site::nacidviv.a3coddep)
                          : departmentField(site, "Lugar Fallecimiento", site::defunciones.lf51dpto),
                   {births ? "FechaNacimiento" : "FechaFallecido", which.eventDate},
                   stateField(site, "Estado Registro", which.table.estado)},
        .showsRecordNumbers = true,
    };
}

void SendScreen::generate() {
    // A missing destination or an empty list ends this before the clerk is asked.
    if (!destination().hasDestination() || !anyDue() ||
        !acceptOrCancel(*this, "Proceso de Envio", "Se Generará un Envio conteniendo " + total() + " Registros"))
        return;
    // Reached when records are due and the clerk has agreed. If the unsent records were keyed in
    // May and the period covers April, the message names the two days of April and nothing is
    // sent.
    if (!anyOf(inPeriod_))
        return tell("GENERADOR DE ENVIO", "No existen Registros comprendidos entre \n" +
                                              text::formatDate(period().first) + " y " +
                                              text::formatDate(period().last));

    send("PROCESO DE ENVIO", sendUnsent, [](const SentPackage& package) -> QString {
        return "PROCESO DE ENVIO FINALIZADO.\nSE HA CREADO EL ARCHIVO " + text::fromPath(package.archive) +
               "\n CONTENIENDO " + QString::number(package.records) + " REGISTROS";
    });
}

} // namespace quorvane::exchange
