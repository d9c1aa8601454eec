/*
 * Tests a code against a person's sex and age; note that true means a conflict in chksexo() but a
 * pass in chkedad().
 */
#include "causes/checks.h"

#include "catalogs/code_classes.h"
#include "catalogs/icd_catalog.h"

namespace quorvane::causes {

bool chksexo(const QString& ccodigo, const QString& csexo) {
    return (csexo == u"1" && catalogs::datos_sf.contains(ccodigo)) ||
           (csexo == u"2" && catalogs::datos_sm.contains(ccodigo));
}

bool chkedad(const catalogs::IcdCatalog& cie10, const QString& ccodigo, catalogs::Age age) {
    const auto entry = cie10.find(ccodigo);
    // A code that the catalog lacks passes, as does one without limits.
    return !entry || !entry->ageLimits || entry->ageLimits->admit(age);
}

} // namespace quorvane::causes
