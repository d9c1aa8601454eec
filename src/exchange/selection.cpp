#include "exchange/selection.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

table::Filter inState(const site::Register& which, std::string_view state) {
    return [&which, state](const table::RowView& row) { return row.raw(which.table.estado) == state; };
}

} // namespace

Choice unsentRecords(const site::Register& which) {
    return {inState(which, site::state::unsent), which.keyingDate};
}

Choice unsentRecords(const site::Register& which, const Period& keyed) {
    const auto takes = [&which, keyed, unsent = inState(which, site::state::unsent)](const table::RowView& row) {
        if (!unsent(row))
            return false;
        const QDate day = text::dateOf(row, which.keyingDate);
        return keyed.first <= day && day <= keyed.last;
    };
    return {takes, which.keyingDate};
}

Choice modifiedRecords(const site::Register& which) {
    return {inState(which, site::state::modified), which.fecmodreg};
}

Choice recordsOfPackage(const site::Register& which, qint64 number) {
    return {[&which, number](const table::RowView& row) { return row.integer(which.numenvio) == number; }};
}

// Few records are due in a large register: scanning it and sorting those is far quicker than walking a tag.
Selection select(const table::Table& records, const Choice& choice) {
    std::vector<std::pair<QDate, table::RecordNumber>> chosen;
    records.scan([&](const table::RowView& row) {
        if (choice.takes(row))
            chosen.emplace_back(choice.orderedBy ? text::dateOf(row, choice.orderedBy) : QDate(), row.record());
    });
    std::ranges::sort(chosen);

    Selection selection;
    for (const auto& [day, record] : chosen)
        selection.records.push_back(record);
    if (!chosen.empty())
        selection.period = {chosen.front().first, chosen.back().first};
    return selection;
}

std::size_t countSent(const site::Site& site, const site::Register& which) {
    return site.open(which.table).count([&](const table::RowView& row) {
        const std::string_view state = row.raw(which.table.estado);
        return state == site::state::sent || state == site::state::resent || state == site::state::modified;
    });
}

} // namespace quorvane::exchange
