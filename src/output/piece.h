#pragma once

#include "output/column_plan.h"
#include "output/page.h"

namespace quorvane::output {

/// A horizontal slice of a page, set from its own top left corner before it is known where it will stand.
struct Piece {
    int height = 0;
    std::vector<Fill> fills;
    std::vector<Text> texts;
};

/// The office, the date, the title and the lines under it.
Piece headingPiece(const Report& report, int width);

/// The layout's note, and under it the layout's name and the page's number.
Piece footPiece(const Layout& layout, const QString& pageNumber, int width);

/// The column heads, under their groups' heads, at least `height` high; in the table's type.
Piece headsPiece(const Body& body, const Strip& strip, const TableType& type, int height = 0);

/// One line of the body, at least `height` high.
Piece linePiece(const Body& body, const Body::Line& line, const Strip& strip, const TableType& type, int height = 0,
                bool striped = false);

/// What stands under the heads of a table without rows.
Piece emptyPiece(int width);

} // namespace quorvane::output
