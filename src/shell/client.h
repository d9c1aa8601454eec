#pragma once

#include "site/site.h"

/// A client installation keeps no data of its own and works on a server's directory.
namespace quorvane::shell {

/// Why the directory cannot be this installation's server; nothing when it can.
[[nodiscard]] std::optional<QString> refusalOfServer(const site::Site& site, const QString& directory);

/// Erases the installation's own tables, which a client no longer reads, and its empty work folders. False, with
/// nothing erased, while one of its registers holds a row: those records may exist nowhere else.
[[nodiscard]] bool eraseLocalTables(const site::Site& site);

} // namespace quorvane::shell
