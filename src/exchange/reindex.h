#pragma once

#include "site/site.h"

#include <QStringList>

namespace quorvane::exchange {

/// Builds again the tags of a register's tables and of the shared catalogs, each table held exclusively meanwhile. One
/// that is missing, damaged or in use is passed over, and has a line in the result. `announce` is told what to show for
/// each table that has a caption.
[[nodiscard]] QStringList reindex(const site::Site& site, const site::Register& which,
                                  const std::function<void(const QString& caption)>& announce);

} // namespace quorvane::exchange
