#include "births/screens/columns.h"

#include "forms/panels.h"

#include <QLayout>

namespace quorvane::births {
namespace {

using namespace forms;

constexpr int labelWidth = 176;
constexpr int detailIndent = 14;
constexpr int columnWidth = 416;
constexpr int gutter = 28;

Panel& panelNamed(const QString& name, const Panel::Options& options) {
    auto* panel = new Panel(options);
    panel->setObjectName(name);
    return *panel;
}

Item spaced(Item lines, int pixels) {
    lines.layout->setSpacing(pixels);
    return lines;
}

} // namespace

Item cell(const Item& label, const Item& boxes, const QString& name, int columns) {
    label.widget->setMinimumWidth(labelWidth);
    const Item made = named(name, row({label, boxes}));
    made.widget->setFixedWidth(columns * columnWidth + (columns - 1) * gutter);
    return made;
}

Item named(const QString& name, const Item& part) {
    return panelNamed(name, {.framed = false}).with(part);
}

Item detail(const Item& label, const Item& boxes, int columns) {
    label.widget->setContentsMargins(detailIndent, 0, 0, 0);
    return cell(label, boxes, {}, columns);
}

Item line(std::vector<Item> cells) {
    cells.push_back(stretch());
    return spaced(row(cells), gutter);
}

Item titled(const QString& name, const QString& title, std::vector<Item> remarks, std::vector<Item> lines) {
    QLabel& caption = label(title);
    caption.setMinimumWidth(labelWidth);
    remarks.insert(remarks.begin(), caption);
    remarks.push_back(stretch());
    lines.insert(lines.begin(), row(remarks));
    return named(name, spaced(column(lines), 3));
}

Item group(const QString& name, const QString& title, const std::vector<Item>& lines) {
    return panelNamed(name, {.caption = title}).with(column(lines));
}

} // namespace quorvane::births
