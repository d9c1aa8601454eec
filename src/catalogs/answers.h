#pragma once

#include "site/site.h"

namespace quorvane::catalogs {

/// The description in `name` of the row whose key is `key`; nothing when there is no such row or the key is blank.
[[nodiscard]] std::optional<QString> lookUp(const table::Table& catalog, const table::Tag& tag, const QString& key,
                                            const table::Column& name);

/// The valid answers to one coded question of a certificate.
class Answers {
public:
    struct Answer {
        QString code;
        QString description;
    };

    Answers(const site::Site& site, const site::CodeTable& declared);

    /// Nothing when the answer is blank or not in the table. Where the codes have two digits, 3 stands for "03".
    [[nodiscard]] std::optional<QString> describe(const QString& typed) const;

    /// In stored order.
    [[nodiscard]] std::vector<Answer> all() const;

private:
    const site::CodeTable* declared_;
    table::Table table_;
};

} // namespace quorvane::catalogs
