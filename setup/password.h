#pragma once

#include <QString>

#include <string_view>
#include <system_error>

namespace quorvane::setup {

/// Where a script gives ADMIN its first password.
inline const QString adminPasswordVariable = "QUORVANE_CLAVE";

/// Where a script gives any other account its first password: QUORVANE_CLAVE_ and the login name in capitals without
/// accents, with "_" for each character that a shell does not take in a name. "José Muñoz" reads
/// QUORVANE_CLAVE_JOSE_MUNOZ.
QString passwordVariable(const QString& account);

struct Password {
    QString text;
    bool generated = false; ///< nobody knows it until it is shown
};

/// An account's first password: the variable, when it is set; else typed twice at the terminal, unseen; else made up.
Password obtainPassword(const QString& account, const QString& variable);

/// Writes all of `text` to the descriptor, and onto the disk when it is a file, so that what returns no error has
/// been shown. Else what stopped it: a closed descriptor, a full disk, a reader that has gone (when SIGPIPE is
/// ignored), or a write that went part of the way and then no further.
[[nodiscard]] std::error_code writeWhole(int descriptor, std::string_view text);

/// Why made-up passwords could not be shown on standard output, for whoever ran set-up.
QString unshownBecause(const std::error_code& failure);

} // namespace quorvane::setup
