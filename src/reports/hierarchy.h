#pragma once

#include "table/table.h"

#include <QStringList>

namespace quorvane::site {
class Site;
}

namespace quorvane::reports {

/// Three catalogs, each of which divides the members of the one above it.
struct Hierarchy {
    struct Member {
        QString code;
        QString name;
    };
    /// What has been chosen, from the top level down: none to three members.
    struct Choice {
        QStringList codes;
        QStringList names;
    };

    /// The captions of the three levels, and a fourth where a selector offers the whole.
    QStringList levels;
    /// The captions of the three lists.
    QStringList labels;
    /// The members under these parents' codes; with no parent, those of the top level.
    std::function<std::vector<Member>(const QStringList& parents)> membersUnder;
};

/// The order of a hierarchy's top level. The levels below it always come as stored.
enum class TopOrder { Stored, ByCode };

/// Departments, provinces and districts. Like the next, it holds its catalogs open while it lives.
Hierarchy geography(const site::Site& site, TopOrder order);
/// DISAs, networks and micro-networks.
Hierarchy healthOrganisation(const site::Site& site, TopOrder order);

/// One level of a hierarchy.
struct LevelCatalog {
    table::Table rows;
    /// The codes of the parents, then the member's own.
    std::vector<table::Column> codes;
    table::Column name;
};

/// Makes the `membersUnder` of three catalogs, given from the top level down.
std::function<std::vector<Hierarchy::Member>(const QStringList&)> membersOf(std::vector<LevelCatalog> catalogs,
                                                                            TopOrder order);

} // namespace quorvane::reports
