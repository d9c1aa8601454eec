#pragma once

#include "site/record_state.h"
#include "site/tables/births.h"
#include "site/tables/deaths.h"
#include "site/tables/logs.h"

namespace quorvane::site {

/// What births and deaths have in common, so that one piece of code serves both. The site key and `estado` are
/// columns of `table`.
struct Register {
    const RecordTable& table;
    const table::Column& codregistr;
    const table::Column& serial;    ///< the number printed on the form
    const table::Column& eventDate; ///< of the birth or of the death
    const table::Column& keyingDate;
    const table::Column& fecmodreg;
    const table::Column& usuario; ///< a birth keeps the user's code, a death the login name
    const table::Column& numenvio;
    /// Whom a clerk finds the certificate by: the deceased, or the newborn's mother, as the lists show them.
    const table::Column& firstSurname;
    const table::Column& secondSurname;
    const table::Column& givenNames;

    const table::Tag& byKey; ///< the site key, then the record number: a record's identity at every site
    const table::Tag& bySerial;
    const table::Tag& byFirstSurname;
    const table::Tag& bySecondSurname;
    const table::Tag& byKeyingDate;
    const table::Tag& byChangeDate;
    const table::Tag& byPackage;

    const Declaration& counter;
    const table::Column& nextRecord;
    const table::Column& nextPackage;

    const SendLog& sendLog;
    const ReceptionLog& receptionLog;
    const Origin& origin; ///< which package brought each record received

    bool operator==(const Register& other) const { return &table == &other.table; }
};

inline constexpr Register births{
    .table = nacidviv,
    .codregistr = nacidviv.codregistr,
    .serial = nacidviv.numformat,
    .eventDate = nacidviv.a2fechanac,
    .keyingDate = nacidviv.fecregist,
    .fecmodreg = nacidviv.fecmodreg,
    .usuario = nacidviv.usuario,
    .numenvio = nacidviv.numenvio,
    .firstSurname = nacidviv.a10apllptm,
    .secondSurname = nacidviv.a10apllmtm,
    .givenNames = nacidviv.a10nommadr,
    .byKey = nacidviv.byKey,
    .bySerial = nacidviv.bySerial,
    .byFirstSurname = nacidviv.byFirstSurname,
    .bySecondSurname = nacidviv.bySecondSurname,
    .byKeyingDate = nacidviv.byKeyingDate,
    .byChangeDate = nacidviv.byChangeDate,
    .byPackage = nacidviv.byPackage,
    .counter = correla,
    .nextRecord = correla.corrregnum,
    .nextPackage = correla.numenvio,
    .sendLog = logenvio,
    .receptionLog = logrecep,
    .origin = origennac,
};

inline constexpr Register deaths{
    .table = defunciones,
    .codregistr = defunciones.codregistr,
    .serial = defunciones.numserie,
    .eventDate = defunciones.lf56fecha,
    .keyingDate = defunciones.fecregistr,
    .fecmodreg = defunciones.fecmodreg,
    .usuario = defunciones.usuario,
    .numenvio = defunciones.numenvio,
    .firstSurname = defunciones.id22apepat,
    .secondSurname = defunciones.id23apemat,
    .givenNames = defunciones.id21nombre,
    .byKey = defunciones.byKey,
    .bySerial = defunciones.bySerial,
    .byFirstSurname = defunciones.byFirstSurname,
    .bySecondSurname = defunciones.bySecondSurname,
    .byKeyingDate = defunciones.byKeyingDate,
    .byChangeDate = defunciones.byChangeDate,
    .byPackage = defunciones.byPackage,
    .counter = correladef,
    .nextRecord = correladef.corregdef,
    .nextPackage = correladef.numenvidef,
    .sendLog = logenviodef,
    .receptionLog = logrecepdef,
    .origin = origendef,
};

} // namespace quorvane::site
