/*
 * Looks up ICD-10 entries by whole code or by its beginning, after reducing the typed code to its
 * plain form.
 */
#include "catalogs/icd_catalog.h"

#include "catalogs/icd_code.h"

namespace quorvane::catalogs {
namespace {

using site::catcie10;

IcdEntry entryOf(const table::RowView& row) {
    IcdEntry entry{.cod = text::trimmed(row, catcie10.cod), .desc = text::trimmed(row, catcie10.desc)};
    // The lower limit decides for both: when it is blank, neither is read and the entry keeps its
    // default limits.
    if (!row.blank(catcie10.linf))
        entry.ageLimits = {Age::ofLimit(text::of(row, catcie10.linf)), Age::ofLimit(text::of(row, catcie10.lsup))};
    return entry;
}

} // namespace

std::optional<IcdEntry> IcdCatalog::find(const QString& code) const {
    const std::string key = text::toStored(plainCode(code));
    // An empty key yields no entry instead of reaching the index.
    const auto row = key.empty() ? std::nullopt : cie10_.find(catcie10.byCode, key);
    return row ? std::optional(entryOf(*row)) : std::nullopt;
}

std::optional<IcdEntry> IcdCatalog::findBeginning(const QString& beginning) const {
    const std::string key = text::toStored(plainCode(beginning));
    table::Cursor codes = cie10_.cursor(catcie10.byCode);
    // The empty test comes first, because every code begins with an empty text. The entry is
    // copied out while the cursor still stands on its row.
    return !key.empty() && codes.seekPrefix(key) ? std::optional(entryOf(*codes)) : std::nullopt;
}

} // namespace quorvane::catalogs
