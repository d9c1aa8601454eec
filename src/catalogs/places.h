#pragma once

#include "site/site.h"

namespace quorvane::catalogs {

/// The names of places by their codes of two digits; nothing for a code that is blank or not in its catalog. "00" for
/// abroad and "99" for an unspecified place are no rows: what they mean is for each block of a certificate to say.
class Places {
public:
    using Name = std::optional<QString>;

    explicit Places(const site::Site& site);

    [[nodiscard]] Name department(const QString& department) const;
    [[nodiscard]] Name province(const QString& department, const QString& province) const;
    [[nodiscard]] Name district(const QString& department, const QString& province, const QString& district) const;
    [[nodiscard]] Name continent(const QString& continent) const;
    [[nodiscard]] Name country(const QString& continent, const QString& country) const;

    /// A populated centre by its ten digits, also one that another workstation has just added.
    [[nodiscard]] Name centre(const QString& cpoccpo) const;

private:
    table::Table departments_;
    table::Table provinces_;
    table::Table districts_;
    table::Table continents_;
    table::Table countries_;
    table::Table centres_;
};

} // namespace quorvane::catalogs
