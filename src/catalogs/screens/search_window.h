#pragma once

#include "catalogs/screens/listing.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::forms {
class Desk;
}

namespace quorvane::catalogs {

/// When "Seleccionar" can take a row.
enum class Selecting {
    FromGrid,          ///< it is enabled by moving to the grid
    AfterBox,          ///< by leaving the search box
    AfterBoxIfVisited, ///< likewise, but it does nothing until the cursor has once been in the grid
};

/// All that tells one search window from another.
struct Search {
    QString name;
    QString title;
    Listing listing;
    std::vector<std::pair<QString, QString>> context; ///< captions and names of what the list is narrowed to
    Selecting selecting = Selecting::FromGrid;
    QString buttonTip;
    QString enterHint;
    QString escapeHint;
    QString noRowsNotice; ///< with one, a window that opens on no row says so and offers nothing
};

/// Shows the window and waits for the row that the clerk takes; nothing after Esc, or from an empty list.
[[nodiscard]] std::optional<table::Row> pickRow(forms::Desk& desk, const site::Site& site, const Search& search);

} // namespace quorvane::catalogs
