#pragma once

#include "forms/layout.h"

// Both pages of the birth form are set in three columns, so that labels and boxes line up from one group to the next.
// The columns are as narrow as the answers that they hold, so that the form stands whole on the smallest display that
// offices have; a label longer than its column's room for labels goes on to a second line.

namespace quorvane::births {

/// A label with its boxes, in the next column of its line.
struct Cell {
    forms::Item label;
    forms::Item boxes;
    QString name;            ///< The established one of the question's panel.
    int columns = 1;         ///< How many it covers; 0 for as wide as its label and boxes are, out of the columns.
    bool indented = false;   ///< It stands under a title.
    bool wholeLabel = false; ///< The label keeps to one line, and the boxes move over for it.
};

[[nodiscard]] Cell cell(const forms::Item& label, const forms::Item& boxes, const QString& name = {}, int columns = 1);

/// The first cell of a line that stands under a title: its label is set in.
[[nodiscard]] Cell detail(const forms::Item& label, const forms::Item& boxes, int columns = 1);

/// Gives a part of the form its established name.
[[nodiscard]] forms::Item named(const QString& name, const forms::Item& part);

/// Cells side by side, from the first column on.
[[nodiscard]] forms::Item line(const std::vector<Cell>& cells);

/// A question of several cells, under a title of its own. `remarks` follow the title.
[[nodiscard]] forms::Item titled(const QString& name, const QString& title, std::vector<forms::Item> remarks,
                                 std::vector<forms::Item> lines);

/// A framed group of questions.
[[nodiscard]] forms::Item group(const QString& name, const QString& title, const std::vector<forms::Item>& lines);

} // namespace quorvane::births
