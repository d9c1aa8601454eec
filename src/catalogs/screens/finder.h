#pragma once

#include "catalogs/screens/listing.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::forms {
class Box;
class OptionGroup;
} // namespace quorvane::forms

namespace quorvane::catalogs {

/// What one more Backspace does in the search box once Backspace has emptied it.
enum class EmptiedBox {
    /// It is refused, with the beep and the hold, and the cursor stays in the box: otherwise the search text typed
    /// after it would be lost, and its Enter would take whatever row is on top.
    Holds,
    /// It goes back to the control before, as in any box; for a viewer, which takes no row.
    GoesBack,
};

/// A search box with its options over the grid of a catalog: the heart of the search windows and of the viewers that
/// search. Only typing changes the list, and Enter in the box moves to it.
class Finder {
public:
    /// Opens the catalog for itself.
    Finder(forms::Screen& owner, const site::Site& site, Listing listing, EmptiedBox emptied = EmptiedBox::Holds);

    /// The controls in their places. The cursor goes from the box to the grid, to the window's own `buttons`, and
    /// then to the options.
    [[nodiscard]] forms::Item layOut(const std::vector<forms::Control*>& buttons, const forms::Item& context = {});

    [[nodiscard]] forms::Box& box() const { return box_; }
    [[nodiscard]] forms::RowGrid& grid() const { return grid_; }

    /// Makes Enter, wherever the cursor is, move to the grid and, once it has been there, run the action.
    void onSecondEnter(forms::Action action);

private:
    forms::Box& addBox(EmptiedBox emptied);
    forms::OptionGroup& addFieldOptions();
    [[nodiscard]] const SearchField& field() const;
    void filter();
    void fieldChosen();
    void startAfresh();

    forms::Screen& owner_;
    Listing listing_;
    table::Table catalog_;
    CatalogSearch search_;
    forms::Box& box_;
    forms::RowGrid& grid_;
    forms::OptionGroup& fields_;
    forms::OptionGroup& positions_;
    QLabel& prompt_;
    bool lflagEnter_ = false; ///< the cursor has been in the grid since it was last in the search box
};

} // namespace quorvane::catalogs
