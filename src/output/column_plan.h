#pragma once

#include "output/body.h"

namespace quorvane::output {

/// The blank on either side of a cell's text.
constexpr int cellPadding = 30;

struct PlacedColumn {
    /// The position among the body's columns.
    std::size_t index = 0;
    int left = 0;
    int width = 0;
};

/// The columns that stand side by side on one page: all the labels, then some of the others.
using Strip = std::vector<PlacedColumn>;

/// The width that the body needs to stand on one page without being cramped.
int widthNeeded(const Body& body);

/// Deals the columns out evenly over as few pages of that width as hold them, and widens them to fill each page.
std::vector<Strip> planColumns(const Body& body, int pageWidth);

} // namespace quorvane::output
