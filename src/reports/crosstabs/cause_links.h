#pragma once

#include "site/site.h"

#include <unordered_map>

namespace quorvane::reports {

/// The records of the folder `cie10` that a basic cause leads to, each found from the one before. From where the chain
/// breaks they are blank.
struct CauseLink {
    table::Row entry;
    table::Row category;
    table::Row group;
    table::Row chapter;
};

/// Follows each basic cause once, however many deaths carry it.
class CauseLinks {
public:
    explicit CauseLinks(const site::Site& site);

    const CauseLink& of(const table::RowView& death);

private:
    CauseLink follow(std::string_view cause) const;

    table::Table entries_;
    table::Table categories_;
    table::Table groups_;
    table::Table chapters_;
    std::unordered_map<std::string, CauseLink> known_;
};

} // namespace quorvane::reports
