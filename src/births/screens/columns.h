#pragma once

#include "forms/layout.h"

// Both pages of the birth form are set in three columns, so that labels and boxes line up from one group to the next.

namespace quorvane::births {

/// A label with its boxes, one column wide or several. `name` is the established one of the question's panel.
[[nodiscard]] forms::Item cell(const forms::Item& label, const forms::Item& boxes, const QString& name = {},
                               int columns = 1);

/// The first cell of a line that stands under a title: its label is set in.
[[nodiscard]] forms::Item detail(const forms::Item& label, const forms::Item& boxes, int columns = 1);

/// Gives a part of the form its established name.
[[nodiscard]] forms::Item named(const QString& name, const forms::Item& part);

/// Cells side by side.
[[nodiscard]] forms::Item line(std::vector<forms::Item> cells);

/// A question of several cells, under a title of its own. `remarks` follow the title.
[[nodiscard]] forms::Item titled(const QString& name, const QString& title, std::vector<forms::Item> remarks,
                                 std::vector<forms::Item> lines);

/// A framed group of questions.
[[nodiscard]] forms::Item group(const QString& name, const QString& title, const std::vector<forms::Item>& lines);

} // namespace quorvane::births
