/*
 * Computes the print of a record's answers and notes corrections made here to records from other
 * sites. noteCorrection finds the record's row by originKey and stores the new print beside the
 * mark of correction. isAnswer decides which columns enter the print, so a change to it makes the
 * prints already stored disagree with their records.
 */
#include "site/origins.h"

#include <cstdint>

namespace quorvane::site {

bool isAnswer(const Register& which, const table::Column& column) {
    return column != which.table.estado && column != which.numenvio && column != which.fecmodreg &&
           column != which.usuario;
}

std::string answersPrint(const Register& which, const table::RowView& record) {
    // FNV-1a, with the width of each cell, so that moving a character from one cell to the next changes the print.
    std::uint64_t print = 14695981039346656037ULL;
    const auto mix = [&](unsigned char byte) { print = (print ^ byte) * 1099511628211ULL; };
    for (const table::Column& column : which.table.columns()) {
        if (!isAnswer(which, column))
            continue;
        for (const char byte : record.raw(column))
            mix(static_cast<unsigned char>(byte));
        mix(static_cast<unsigned char>(column.width()));
    }
    std::string hex(16, '0');
    // Fills from the right, four bits at a time: a print of 0x1F ends in "1F" after fourteen
    // zeros.
    for (auto digit = hex.rbegin(); digit != hex.rend(); ++digit, print >>= 4U)
        *digit = "0123456789ABCDEF"[print & 0xFU];
    return hex;
}

std::string originKey(const Register& which, const table::RowView& record) {
    return which.byKey.key().of(record);
}

void noteCorrection(const Site& site, const Register& which, const table::RowView& corrected) {
    // A record's key opens with the site key of the point that entered it.
    const std::string key = originKey(which, corrected);
    // The site key is converted to stored form first, since the record's key is in that form. An
    // own record returns before `Origin` is opened.
    if (key.starts_with(text::toStored(site.identity().glo_ccadclave())))
        return;

    table::Batch origins = site.openMade(which.origin).batch();
    const Origin& columns = which.origin;
    const auto held = origins.find(columns.byKey, key);
    // Starting from the row held keeps the values of the columns that are not set below.
    table::Row noted = held ? *held : table::Row(columns);
    noted.set(columns.clave, key).set(columns.huella, answersPrint(which, corrected)).set(columns.corregido, "S");
    if (!held)
        origins.append(noted);
    else if (!origins.rewrite(held->record(), noted))
        throw table::Error(table::Error::Kind::InUse, site.crutadata() / columns.file());
    // Reached only once the row was appended or rewritten; a failed rewrite throws before anything
    // is committed.
    origins.commit();
}

} // namespace quorvane::site
