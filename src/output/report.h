#pragma once

#include "output/work_table.h"

#include <QStringList>

namespace quorvane::output {

/// One printed column. Its width follows from what it holds: numbers stand to the right and are never cut, texts
/// stand to the left and wrap.
struct PrintedColumn {
    QString head;
    /// The work table's column. Several numeric ones print as their sum; several others are joined by blanks.
    QStringList fields;
    /// A head over this column and its neighbours of the same group, which then stay on one page.
    QString group;
    /// A text wraps beyond about this many characters, unless the page has room to spare.
    int wrapAt = 30;
};

enum class Totals {
    None,
    /// A row "Total", ahead of the others, adds up every numeric column.
    Summed,
    /// The work table's first row holds the totals already.
    FirstRow,
};

/// How a work table is set on paper. It is set upright when it fits and landscape otherwise; the columns that still do
/// not fit continue on further pages.
struct Layout {
    QString name;
    QString title;
    /// The columns that say what a row is about; every page repeats them.
    std::vector<PrintedColumn> labels;
    std::vector<PrintedColumn> columns;
    /// Neighbouring rows that agree in these fields stand under one band that shows them, and with `Totals::Summed`
    /// their subtotals.
    QStringList sectionBy;
    Totals totals = Totals::Summed;
    /// Printed small at the foot of every page.
    QString note;
};

/// What every page says about the run, around the layout's title.
struct Heading {
    /// The office that issues the report.
    QString office;
    /// Under the title, one below the other: the place, the period and the like. Empty ones are left out.
    QStringList lines;
    QDate issued;
};

struct Report {
    Layout layout;
    Heading heading;
    WorkTable table;
};

} // namespace quorvane::output
