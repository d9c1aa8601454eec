#pragma once

#include "table/tag.h"

/// A tag's key as the .cdx spells it for other programs: `UPPER(ALLTRIM(nombre))`, `ptodig+STR(numenvio,4)`.
namespace quorvane::table {

std::string keyText(const KeyExpression& key);

/// Nothing for a text that is not of the few forms that a KeyExpression has, over the columns of this layout.
std::optional<KeyExpression> parseKeyText(std::string_view text, const Layout& layout);

} // namespace quorvane::table
