#pragma once

#include "catalogs/age.h"

namespace quorvane::catalogs {
class IcdCatalog;
}

namespace quorvane::causes {

/// True when the code is INCOMPATIBLE with the sex as a record stores it: "1" male, "2" female, else neither.
[[nodiscard]] bool chksexo(const QString& ccodigo, const QString& csexo);

/// True when the age is PLAUSIBLE for the code: false only when the catalog gives it limits and the age lies outside.
[[nodiscard]] bool chkedad(const catalogs::IcdCatalog& cie10, const QString& ccodigo, catalogs::Age age);

} // namespace quorvane::causes
