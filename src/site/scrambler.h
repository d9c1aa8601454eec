#pragma once

#include "site/site.h"

namespace quorvane::site {

/// Keeps passwords from being read at a glance in `usuario`: each character is shifted by the site's addend, and the
/// text reversed. It is no cipher; the data directory must be guarded by other means.
class Scrambler {
public:
    /// Takes the addend from `parametro`; one outside 1 to 31 is an Error.
    explicit Scrambler(const Site& site);

    /// The bytes of `passw`, as many as the password has characters. The caller trims it.
    std::string Encripta(const QString& password) const;
    /// Takes the cell as it is stored.
    QString desencripta(std::string_view scrambled) const;

private:
    int addend_;
};

} // namespace quorvane::site
