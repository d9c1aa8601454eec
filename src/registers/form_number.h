#pragma once

#include "site/site.h"
#include "text/verdict.h"

namespace quorvane::registers {

inline constexpr char formNumberTaken[] = "Numero de Ficha ya existe";

/// The number printed on a paper form: none, or nine digits that begin with a DISA's code and that no record has,
/// whatever its state or origin. The record `own`, which is being changed, does not count.
[[nodiscard]] text::Verdict checkFormNumber(const site::Site& site, const site::Register& which, const QString& typed,
                                            table::RecordNumber own = 0);

} // namespace quorvane::registers
