#pragma once

#include "forms/row_grid.h"
#include "registers/record_list.h"

namespace quorvane::registers {

/// The state's column shows its description.
struct ListColumn {
    QString heading;
    table::Column column;
    int width = 0;                     ///< In characters; the column's own by default.
    const table::Tag* order = nullptr; ///< A click on the heading sorts by it.
};

/// What one screen lists, and under which words.
struct Listing {
    const site::Register& which;
    QString heading;
    std::vector<ListColumn> columns;
    RecordList::Options rows;
    QString previousTip = "Registro anterior";
    QString nextTip = "Registro Siguiente";
};

/// `Grid1`: the list of a register's records. Its current row is the one that a screen opens or annuls.
class RecordGrid final : public forms::RowGrid {
public:
    struct Options {
        const site::Site& site;
        const Listing& listing;
    };

    RecordGrid(forms::Screen& owner, const Options& options);

    [[nodiscard]] table::Table& records() { return list_.records(); }
    [[nodiscard]] table::RecordNumber storedAtOpening() const { return list_.storedAtOpening(); }

    /// Makes the four buttons that walk the list. "Next" goes past the last row, where no row is current.
    [[nodiscard]] forms::Item navigation();

    /// The row found becomes current, with the column searched marked. After a miss the same row still is.
    [[nodiscard]] bool search(const Search& search);

    /// Ascending, with the same current row.
    void orderByKey();

    /// Reads the list afresh, and gives it the cursor.
    void resume();

private:
    void relist(table::RecordNumber current);
    void sortBy(const table::Tag& order);
    [[nodiscard]] int positionOf(SearchBy searched) const;

    Listing listing_;
    RecordList list_;
    bool LFLAGORDEN = true; ///< Descending. Each click turns it, whichever heading is clicked.
};

/// `ContBOTONES`: the row of buttons under a list.
[[nodiscard]] forms::Item buttonBar(forms::Screen& screen, const std::vector<forms::Item>& items);

/// The description of a record's state; empty for one that the catalog lacks.
[[nodiscard]] std::function<QString(const table::RowView&)> stateDescriber(const site::Site& site,
                                                                           const site::Register& which);

} // namespace quorvane::registers
