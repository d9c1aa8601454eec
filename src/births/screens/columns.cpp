#include "births/screens/columns.h"

#include "forms/panels.h"

#include <QLayout>

#include <array>

namespace quorvane::births {
namespace {

using namespace forms;

struct Column {
    int labels; ///< The room for a label, in pixels; a longer one takes a second line.
    int width;
};

// The first column holds the longest descriptions of the delivery, the third the place names and the schooling.
constexpr std::array<Column, 3> columns{{{.labels = 124, .width = 314}, {104, 259}, {125, 355}}};
constexpr int gutter = 10;
constexpr int detailIndent = 14;
// Wide enough for every title, so that what follows the titles stands in one place.
constexpr int titleWidth = 150;

Panel& panelNamed(const QString& name, const Panel::Options& options) {
    auto* panel = new Panel(options);
    panel->setObjectName(name);
    return *panel;
}

Item spaced(Item lines, int pixels) {
    lines.layout->setSpacing(pixels);
    return lines;
}

/// Sets the cell in the columns from `first` on, and gives its label the room of the first. A cell as wide as it is
/// that begins its line still has its boxes where those of the first column stand, if its label lets it; after such a
/// cell the line keeps to no column.
Item laidOut(const Cell& cell, std::size_t first, bool begins) {
    auto* label = qobject_cast<QLabel*>(cell.label.widget);
    if (label && cell.indented)
        label->setContentsMargins(detailIndent, 0, 0, 0);
    const bool labelled = cell.label.widget || cell.label.layout;
    const Item made = named(cell.name, labelled ? row({cell.label, cell.boxes}) : row({cell.boxes}));
    if (cell.columns == 0) {
        if (label && begins)
            label->setMinimumWidth(columns.front().labels);
        return made;
    }

    const Column& start = columns.at(first);
    if (label && cell.wholeLabel) {
        label->setMinimumWidth(start.labels);
    } else if (label) {
        label->setWordWrap(true);
        label->setFixedWidth(start.labels);
    }
    int width = (cell.columns - 1) * gutter;
    for (std::size_t covered = first; covered < first + static_cast<std::size_t>(cell.columns); ++covered)
        width += columns.at(covered).width;
    made.widget->setFixedWidth(width);
    return made;
}

} // namespace

Cell cell(const Item& label, const Item& boxes, const QString& name, int columns) {
    return {.label = label, .boxes = boxes, .name = name, .columns = columns};
}

Cell detail(const Item& label, const Item& boxes, int columns) {
    return {.label = label, .boxes = boxes, .columns = columns, .indented = true};
}

Item named(const QString& name, const Item& part) {
    return panelNamed(name, {.framed = false}).with(part);
}

Item line(const std::vector<Cell>& cells) {
    std::vector<Item> items;
    std::size_t next = 0;
    for (const Cell& cell : cells) {
        items.push_back(laidOut(cell, next, items.empty()));
        next += static_cast<std::size_t>(cell.columns);
    }
    items.push_back(stretch());
    return spaced(row(items), gutter);
}

Item titled(const QString& name, const QString& title, std::vector<Item> remarks, std::vector<Item> lines) {
    QLabel& caption = label(title);
    caption.setMinimumWidth(titleWidth);
    remarks.insert(remarks.begin(), caption);
    remarks.push_back(stretch());
    lines.insert(lines.begin(), row(remarks));
    return named(name, spaced(column(lines), 3));
}

Item group(const QString& name, const QString& title, const std::vector<Item>& lines) {
    return panelNamed(name, {.caption = title}).with(column(lines));
}

} // namespace quorvane::births
