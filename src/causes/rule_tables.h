#pragma once

#include "catalogs/icd_code.h"
#include "site/site.h"

namespace quorvane::causes {

/// A row of `tcombina`: together with one of `others`, the selected cause becomes `combina`.
struct Combination {
    catalogs::CodeRange others;
    QString combina;
    bool asks = false; ///< only if the coder agrees
};

/// The decision tables of the selection, which are the installation's data. All codes are plain ones.
class RuleTables {
public:
    explicit RuleTables(const site::Site& site);

    /// How many rows of `tabla_d` accept that `cause` can give rise to `effect`.
    [[nodiscard]] int acceptances(const QString& cause, const QString& effect) const;

    /// What `selected` becomes when `other` is certified too, by the first row of `tabla_e` that links them.
    [[nodiscard]] std::optional<QString> linkage(const QString& selected, const QString& other) const;

    /// The rows of `tcombina` that can apply to `selected`, in stored order.
    [[nodiscard]] std::vector<Combination> combinationsOf(const QString& selected) const;

private:
    table::Table relations_;
    table::Table linkages_;
    table::Table combinations_;
};

} // namespace quorvane::causes
