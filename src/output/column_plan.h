#pragma once

#include "output/body.h"
#include "output/page.h"

namespace quorvane::output {

/// The type of a table's heads and cells.
struct TableType {
    int size = usualSize;
    /// Figures in a narrow face, and columns closer together, where a table needs the room.
    bool compact = false;
};

/// The blank on either side of a cell's text.
int cellPadding(const TableType& type);

/// The face of the column heads.
Face headFace(const TableType& type);

/// The face of a column's cells.
Face cellFace(const Body& body, std::size_t column, Style style, const TableType& type);

struct PlacedColumn {
    /// The position among the body's columns.
    std::size_t index = 0;
    int left = 0;
    int width = 0;
};

/// The columns that stand side by side on one page: all the labels, then some of the others.
using Strip = std::vector<PlacedColumn>;

/// The width that the body needs to stand on one page without being cramped, in that type.
int widthNeeded(const Body& body, const TableType& type);
/// The width below which it cannot stand on one page at all; above it, its words wrap shorter than they would like.
int squeezedWidthNeeded(const Body& body, const TableType& type);

/// Deals the columns out evenly over as few pages of that width as hold them, and widens them to fill each page.
std::vector<Strip> planColumns(const Body& body, int pageWidth, const TableType& type);

} // namespace quorvane::output
