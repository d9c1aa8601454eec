#pragma once

#include <QString>

namespace quorvane::setup {

struct Password {
    QString text;
    bool generated = false; ///< nobody knows it until it is shown
};

/// The accounts' first password: QUORVANE_CLAVE; else typed twice at the terminal, unseen; else made up.
Password obtainPassword();

} // namespace quorvane::setup
