/*
 * Corrects a basic cause under a row lock. The sex and age are read, the code is judged and the
 * cells are written while the same lock is held, so the verdict fits the row that is saved.
 */
#include "deaths/review/correction.h"

#include "catalogs/icd_code.h"
#include "deaths/cause_checks.h"
#include "site/tables/deaths.h"
#include "text/cells.h"

namespace quorvane::deaths {

using site::defunciones;

Correction correctBasicCause(table::Table& deaths, table::RecordNumber record, const catalogs::IcdCatalog& cie10,
                             const QString& code) {
    auto lock = deaths.lock(record);
    if (!lock)
        return {.heldElsewhere = true};
    table::Row& row = lock->row();
    const Deceased deceased = deceasedOf(row);
    if (const text::Verdict verdict = CauseChecks(cie10, deceased).checkCorrection(code); !verdict.passes)
        return {.verdict = verdict};

    // Nothing is changed before this point, so a held row or a refused code leaves the record
    // untouched.
    text::put(row, defunciones.cd63caubas, catalogs::plainCode(code));
    row.set(defunciones.ctrlmodif, true);
    if (deceased.age.unit == catalogs::AgeUnit::NotStated) // a number without a unit is no age
        row.set(defunciones.da32edad, 0);
    lock->save();
    return {};
}

} // namespace quorvane::deaths
