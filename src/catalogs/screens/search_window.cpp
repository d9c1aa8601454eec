/*
 * Shows a search window and hands back the row taken in it. pickRow() builds the window from the
 * `Search` data, runs it on the desk and reads `taken_` after it has closed. Meanwhile the
 * cursor's moves between search box and grid switch the button and its hint, and both the button
 * and the second Enter lead to take(). Esc closes the window without take(), so the result stays
 * empty.
 */
#include "catalogs/screens/search_window.h"

#include "catalogs/screens/finder.h"
#include "forms/box.h"
#include "forms/button.h"
#include "forms/desk.h"
#include "forms/panels.h"
#include "forms/screen.h"
#include "forms/theme.h"

namespace quorvane::catalogs {
namespace {

using namespace forms;

Item contextOf(const Search& search) {
    std::vector<Item> panels;
    // The panel keeps the caption as given, while the label gets it without outer blanks:
    // "TipoEstablec  " becomes "TipoEstablec".
    for (const auto& [caption, name] : search.context)
        panels.push_back(grow(panel(caption, label(name, caption.trimmed()))));
    return panels.empty() ? Item() : grow(row(panels));
}

class SearchWindow final : public Screen {
public:
    SearchWindow(Desk& desk, const site::Site& site, const Search& search)
        : Screen(desk, {.name = search.name, .title = search.title, .escapeCloses = true}),
          finder_(*this, site, search.listing), hint_(hint(search.enterHint, "lblseleccion")),
          select_(add<Button>("cmdseleccion", {.caption = "&Seleccionar", .tip = search.buttonTip})) {
        QLabel& noRows = label(search.noRowsNotice, "lblexistereg");
        setRole(noRows, "caption");
        setContent(column({grow(finder_.layOut({&select_}, contextOf(search))), noRows,
                           row({hint(search.escapeHint), stretch(), hint_, gap(), select_})}));

        // Decided once, from the rows present at opening: a later search that finds nothing
        // disables neither box nor grid. Without a notice this stays false even for an empty list.
        nothingToOffer_ = !search.noRowsNotice.isEmpty() && finder_.grid().count() == 0;
        noRows.setVisible(nothingToOffer_);
        finder_.box().setEnabled(!nothingToOffer_);
        finder_.grid().setEnabled(!nothingToOffer_);
        offer(false);
        followCursor(search.selecting);
        finder_.onSecondEnter([this] { take(); });
    }

    [[nodiscard]] const std::optional<table::Row>& taken() const { return taken_; }

private:
    /// A window that has nothing to offer says that the search cannot be done: what was typed ahead was meant for a
    /// list that is not there, and for the boxes after a row that cannot be taken.
    void opened() override {
        if (nothingToOffer_)
            desk().refuse();
    }

    void followCursor(Selecting selecting) {
        finder_.box().onEntered([this] { offer(false); });
        // Leaving the box enables the button but not the hint, which appears only when the grid is
        // entered. Under `FromGrid` the button therefore stays disabled until then.
        if (selecting != Selecting::FromGrid)
            finder_.box().onLeft([this] { select_.setEnabled(true); });
        finder_.grid().onEntered([this] {
            visited_ = true;
            offer(true);
        });
        // `visited_` is never reset, so one visit to the grid is enough for the life of the
        // window, even if the clerk goes back to the box and presses the button from there.
        select_.onPressed([this, selecting] {
            if (visited_ || selecting != Selecting::AfterBoxIfVisited)
                take();
        });
    }

    void offer(bool offered) {
        hint_.setVisible(offered);
        select_.setEnabled(offered);
    }

    void take() {
        taken_ = finder_.grid().current();
        close();
    }

    Finder finder_;
    QLabel& hint_;
    Button& select_;
    bool nothingToOffer_ = false;
    bool visited_ = false;
    std::optional<table::Row> taken_;
};

} // namespace

std::optional<table::Row> pickRow(Desk& desk, const site::Site& site, const Search& search) {
    SearchWindow window(desk, site, search);
    desk.run(window);
    // The row is copied out, because `taken_` dies with the local window.
    return window.taken();
}

} // namespace quorvane::catalogs
