/*
 * Shows a RecordList in a grid and keeps the current record through searches and changes of order.
 * The list decides the order and the rows, and relist() then reads them into the grid again.
 * Records are followed by their number, not their position, since a row's position changes with
 * the order.
 */
#include "registers/screens/record_grid.h"

#include "catalogs/answers.h"
#include "forms/panels.h"
#include "forms/screen.h"

#include <algorithm>

namespace quorvane::registers {
namespace {

using namespace forms;

constexpr int stateWidth = 10;

std::vector<RowGrid::Field> fieldsOf(const site::Site& site, const Listing& listing) {
    std::vector<RowGrid::Field> fields;
    for (const ListColumn& shown : listing.columns) {
        // The state column takes stateWidth and a describer, whatever width the listing gives it.
        if (shown.column == listing.which.table.estado)
            fields.emplace_back(shown.heading, stateDescriber(site, listing.which), stateWidth);
        else
            fields.emplace_back(shown.heading, shown.column, shown.width);
    }
    return fields;
}

const table::Column& columnSearched(const site::Register& which, SearchBy by) {
    if (by == SearchBy::Number || by == SearchBy::FormNumber)
        return by == SearchBy::Number ? which.codregistr : which.serial;
    // Surnames are searched through an index, so the column to mark is the first part of its key.
    // BothSurnames takes the first surname's index here.
    return (by == SearchBy::SecondSurname ? which.bySecondSurname : which.byFirstSurname).key().parts().front().column;
}

} // namespace

RecordGrid::RecordGrid(Screen& owner, const Options& options)
    : RowGrid(owner, {.fields = fieldsOf(options.site, options.listing), .lines = 18}), listing_(options.listing),
      list_(options.site, listing_.which, listing_.rows) {
    list(records(), list_.cursor());
    // Without a sortable column no click is handled at all.
    if (std::ranges::any_of(listing_.columns, &ListColumn::order)) {
        onHeadingClicked([this](int position) {
            if (const table::Tag* order = listing_.columns[position].order)
                sortBy(*order);
        });
    }
}

Item RecordGrid::navigation() {
    return forms::navigation(*this, {"Primer Registro", listing_.previousTip, listing_.nextTip, "Ultimo Registro"},
                             {.names = {"Command5", "Command4", "Command6", "Command2"}, .passesLast = true});
}

bool RecordGrid::search(const Search& search) {
    // Record number 0 stands for "not found", here and in relist().
    const table::RecordNumber found = list_.find(search);
    relist(found != 0 ? found : currentRecord());
    // Marked only now, because relist() removes the mark.
    if (found != 0)
        markColumn(positionOf(search.by));
    return found != 0;
}

void RecordGrid::orderByKey() {
    list_.orderBy(listing_.which.byKey);
    relist(currentRecord());
}

void RecordGrid::resume() {
    if (currentRow() >= 0)
        refresh();
    owner().cursor().place(*this);
}

void RecordGrid::relist(table::RecordNumber current) {
    markColumn(-1);
    list(records(), list_.cursor());
    if (current != 0) {
        goTo(current);
    } else {
        // With no current record the list is shown from its end, and then the row that last() made
        // current is given up.
        last();
        setCurrentRow(-1);
    }
}

void RecordGrid::sortBy(const table::Tag& order) {
    // The flag is turned before it is used: it starts as true, so the first click sorts ascending
    // and the second descending.
    LFLAGORDEN = !LFLAGORDEN;
    list_.orderBy(order, LFLAGORDEN);
    markColumn(-1);
    list(records(), list_.cursor());
}

int RecordGrid::positionOf(SearchBy searched) const {
    const auto& columns = listing_.columns;
    const auto found = std::ranges::find(columns, columnSearched(listing_.which, searched), &ListColumn::column);
    return static_cast<int>(found - columns.begin());
}

Item buttonBar(Screen& screen, const std::vector<Item>& items) {
    return screen.add<Panel>("ContBOTONES", {.framed = false}).with(row(items));
}

std::function<QString(const table::RowView&)> stateDescriber(const site::Site& site, const site::Register& which) {
    // The catalog of states is read once and kept in the function, which may run for every row.
    // `which` is held by reference and must outlive it.
    return [states = catalogs::Answers(site, site::estado), &which](const table::RowView& row) {
        return states.describe(text::of(row, which.table.estado)).value_or(QString());
    };
}

} // namespace quorvane::registers
