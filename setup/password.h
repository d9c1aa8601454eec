#pragma once

#include <QString>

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

} // namespace quorvane::setup
