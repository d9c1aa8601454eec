/*
 * Drives a grid over a filtered, ordered cursor, both by key presses and by direct calls. The
 * fixture fills the table, then opens a screen on the clerk's desk; the tests move through the
 * grid and read the current code back. Record n holds code 3001 - n, because the rows are stored
 * from the top code down.
 */
#include "forms/row_grid.h"
#include "forms/screen.h"
#include "support/clerk.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::tests {
namespace {

using site::kutacenp;

class LongList : public testing::Test {
protected:
    /// 3,000 centres stored from the highest code down, listed by code without those that end in 5.
    LongList() {
        std::vector<Cells> rows;
        for (int code = 3000; code > 0; --code)
            rows.push_back({{kutacenp.cpoccpo, text::zeroPadded(code, 4)}});
        office.replaceRows(kutacenp, rows);
        clerk.start([this] {
            auto screen = std::make_unique<forms::Screen>(clerk.desk, forms::Screen::Options{});
            grid = &screen->add<forms::RowGrid>("lista", {.fields = {{"Codigo", kutacenp.cpoccpo}}});
            screen->setContent(*grid);
            const auto centres = office.open(kutacenp);
            const auto listed = [](const table::RowView& row) { return !row.text(kutacenp.cpoccpo).ends_with('5'); };
            grid->list(centres, centres.cursor(kutacenp.byCode, {.filter = listed}));
            clerk.desk.open(std::move(screen));
        });
    }

    [[nodiscard]] QString current() const { return grid->cell(grid->currentRow(), 0); }

    TestSite office;
    Clerk clerk;
    // Points into the screen that the desk takes over, so it is not to be deleted here; null until
    // the start callback has run.
    forms::RowGrid* grid = nullptr;
};

TEST_F(LongList, HoldsOnlyAStretchYetWalksThroughEveryRowInBothDirections) {
    EXPECT_LT(grid->count(), 500);
    // Nine codes in every ten are listed, so 450 steps pass 50 tens: from 0001 to 0501.
    clerk.keys(QString("{Down}").repeated(450));
    EXPECT_EQ(current(), "0501");
    clerk.keys("{End}{Down}");
    EXPECT_EQ(current(), "3000");
    clerk.keys(QString("{Up}").repeated(450));
    EXPECT_EQ(current(), "2500");
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()).center()));
    clerk.keys("{Home}{Up}");
    EXPECT_EQ(current(), "0001");
}

TEST_F(LongList, JumpsOnlyToListedRecordsAndFollowsAChangedOne) {
    // Record 1496 holds code 1505, which the filter drops, so the jump fails and the current row
    // stays. Record 1500 holds 1501.
    EXPECT_FALSE(grid->goTo(1496));
    EXPECT_EQ(current(), "0001");
    EXPECT_TRUE(grid->goTo(1500));
    EXPECT_EQ(current(), "1501");
    office.change(kutacenp, 1500, {{kutacenp.cpoccpo, "9999"}});
    grid->refresh();
    EXPECT_EQ(current(), "9999");
    EXPECT_EQ(grid->currentRow(), grid->count() - 1);
}

} // namespace
} // namespace quorvane::tests
