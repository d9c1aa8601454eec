#pragma once

#include "table/table.h"
#include "text/verdict.h"

namespace quorvane::catalogs {
class IcdCatalog;
}

namespace quorvane::deaths {

struct Correction {
    bool heldElsewhere = false;
    text::Verdict verdict; ///< on the code, for the sex and age that the record had under the lock
};

/// Replaces a record's basic cause and marks it as corrected, unless its row is held or the code is refused. Its state,
/// dates, user and flags stay as they are.
[[nodiscard]] Correction correctBasicCause(table::Table& deaths, table::RecordNumber record,
                                           const catalogs::IcdCatalog& cie10, const QString& code);

} // namespace quorvane::deaths
