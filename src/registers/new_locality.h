#pragma once

#include "registers/place_checks.h"

namespace quorvane::registers {

/// Whether a code that `kutacenp` lacks could be that of a new populated centre of the place.
[[nodiscard]] text::Verdict checkNewLocality(const QString& cpoccpo, const TypedPlace& place);

/// Adds a populated centre to `kutacenp`, unless another clerk has added that code meanwhile: then it is false. The
/// code has passed checkNewLocality. A catalog held elsewhere is an Error.
[[nodiscard]] bool createLocality(const site::Site& site, const QString& cpoccpo, const QString& name);

} // namespace quorvane::registers
