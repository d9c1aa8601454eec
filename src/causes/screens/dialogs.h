#pragma once

#include "causes/selection.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::forms {
class Desk;
}

/// What the coding of a death asks the clerk. Each function returns when its dialogs have been answered.
namespace quorvane::causes {

/// Shows a coded line with its catalog description; true when the clerk confirms it.
[[nodiscard]] bool mestra(forms::Desk& desk, const QString& code, const QString& description);

/// Asks for the external cause of an injury, typed or picked from a list.
[[nodiscard]] ExternalCause cbext(forms::Desk& desk, const site::Site& site, const QString& injury);

/// Runs CAUSAS by the site's rule tables, with its questions on the screen.
[[nodiscard]] Selection selectCause(forms::Desk& desk, const site::Site& site, const QStringList& lines);

} // namespace quorvane::causes
