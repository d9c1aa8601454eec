#pragma once

#include "output/report.h"

namespace quorvane::output {

/// A report's table as it will read, before anything is measured: the layout's columns, with totals and sections.
struct Body {
    struct Column {
        PrintedColumn printed;
        bool numeric = false;
    };

    enum class Kind { Detail, Section, Total };

    struct Line {
        Kind kind = Kind::Detail;
        /// Of a section or a total: stands across the label columns in place of their cells.
        QString caption;
        Row cells;
    };

    /// The label columns come first.
    std::vector<Column> columns;
    std::size_t labelCount = 0;
    std::vector<Line> lines;
};

Body bodyOf(const Layout& layout, const WorkTable& table);

} // namespace quorvane::output
