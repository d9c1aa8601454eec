/*
 * Decides which records go into a package and fixes them in a list. The small functions build a
 * Choice, a test on a row plus an optional date column to order by; select runs it over a table
 * and returns record numbers, the period they span and, on request, their keys.
 */
#include "exchange/selection.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

// The filter refers to the register and views the text of the state, without copying either, so
// both must outlive the filter.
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
        // The state has been tested first, so the date is read just for unsent rows.
        const QDate day = text::dateOf(row, which.keyingDate);
        // Both ends count: for 1 to 31 March, records keyed on the 1st and on the 31st are taken.
        // A null date sorts before every valid one, so it fails against a valid first day.
        return keyed.first <= day && day <= keyed.last;
    };
    return {takes, which.keyingDate};
}

Choice modifiedRecords(const site::Register& which) {
    return {inState(which, site::state::modified), which.fecmodreg};
}

Choice recordsOfPackage(const site::Register& which, qint64 number) {
    // With no date column, select gives every row a null day, so the record number alone sets the
    // order and the period stays null.
    return {[&which, number](const table::RowView& row) { return row.integer(which.numenvio) == number; }};
}

// Few records are due in a large register: scanning it and sorting those is far quicker than walking a tag.
Selection select(const table::Table& records, const Choice& choice, const table::KeyExpression* keyed) {
    std::vector<std::tuple<QDate, table::RecordNumber, std::string>> chosen;
    records.scan([&](const table::RowView& row) {
        if (choice.takes(row))
            chosen.emplace_back(choice.orderedBy ? text::dateOf(row, choice.orderedBy) : QDate(), row.record(),
                                keyed ? keyed->of(row) : std::string());
    });
    // Sorts by day and then by record number, which makes the order the same on each run: records
    // 9 and 4 of one day come out as 4, 9, after those of earlier days.
    std::ranges::sort(chosen, {}, [](const auto& each) { return std::pair(std::get<0>(each), std::get<1>(each)); });

    Selection selection;
    for (auto& [day, record, key] : chosen) {
        selection.records.push_back(record);
        // Keys are added in step with the record numbers, so one index serves both lists.
        if (keyed)
            selection.keys.push_back(std::move(key));
    }
    // The loop has moved the keys out but left the days in place. After the sort, the first and
    // last of them are the earliest and the latest.
    if (!chosen.empty())
        selection.period = {std::get<0>(chosen.front()), std::get<0>(chosen.back())};
    return selection;
}

std::size_t countSent(const site::Site& site, const site::Register& which) {
    return site.open(which.table).count([&](const table::RowView& row) {
        const std::string_view state = row.raw(which.table.estado);
        return state == site::state::sent || state == site::state::resent || state == site::state::modified;
    });
}

} // namespace quorvane::exchange
