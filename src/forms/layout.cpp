/*
 * Turns nested lists of items into Qt layouts. Rows and columns share one routine that appends
 * items to a box layout, while forms place their cells in a grid; each hands back an item that
 * points to the new layout, so results can be nested in one another. New labels and layouts have
 * no parent until an outer layout or a container takes them in. The outermost item must therefore
 * end in fill, which ties the whole tree to a widget.
 */
#include "forms/layout.h"

#include "forms/theme.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>

namespace quorvane::forms {
namespace {

constexpr int acrossSpacing = 6;
constexpr int downSpacing = 4;

// A container's own size policy may say nothing of expanding while its content does, so its inner
// layout is asked too. The answer holds for this moment: give a container its content before
// putting it into a row, column or form.
bool takesSpareRoom(const Item& item, Qt::Orientation direction) {
    if (item.growth > 0)
        return true;
    if (item.layout)
        return item.layout->expandingDirections().testFlag(direction);
    if (!item.widget)
        return false;
    const QLayout* inner = item.widget->layout();
    return item.widget->sizePolicy().expandingDirections().testFlag(direction) ||
           (inner && inner->expandingDirections().testFlag(direction));
}

// The first match wins: a growing item without widget or layout becomes a stretch, and its space
// is ignored. An empty item adds a spacing of 0.
void append(QBoxLayout& box, const Item& item) {
    if (item.widget)
        box.addWidget(item.widget, item.growth);
    else if (item.layout)
        box.addLayout(item.layout, item.growth);
    else if (item.growth > 0)
        box.addStretch(item.growth);
    else
        box.addSpacing(item.space);
}

/// Takes what room is left over without claiming any from the layout round it.
QSpacerItem* slack() {
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

Item line(const std::vector<Item>& items, Qt::Orientation direction) {
    const bool across = direction == Qt::Horizontal;
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Parts of a column stand 4 + 2 = 6 pixels apart, the lines of a form only 4.
    box->setSpacing(across ? acrossSpacing : downSpacing + 2);
    for (const Item& item : items)
        append(*box, item);
    // With nobody to take the spare room, Qt would spread it among the items. A last spacer with
    // stretch 1 against their 0 takes it instead.
    if (std::ranges::none_of(items, [=](const Item& item) { return takesSpareRoom(item, direction); })) {
        box->addSpacerItem(slack());
        box->setStretch(box->count() - 1, 1);
    }
    return *box;
}

QLabel& labelWithRole(const QString& text, const QString& name, const char* role) {
    QLabel& made = label(text, name);
    setRole(made, role);
    return made;
}

} // namespace

// Copies of the item point to the same label, so place only one of them.
Item::Item(const QString& text) : widget(&label(text)) {}

Item row(const std::vector<Item>& items) {
    return line(items, Qt::Horizontal);
}

Item column(const std::vector<Item>& items) {
    return line(items, Qt::Vertical);
}

Item form(const std::vector<std::vector<Item>>& lines) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(acrossSpacing);
    grid->setVerticalSpacing(downSpacing);
    bool widens = false;
    for (int y = 0; const auto& cells : lines) {
        for (int x = 0; const Item& cell : cells) {
            // An empty cell adds nothing but still moves x on, which leaves its column free. A gap
            // stands in one column, whatever its span.
            if (cell.widget)
                grid->addWidget(cell.widget, y, x, 1, cell.span);
            else if (cell.layout)
                grid->addLayout(cell.layout, y, x, 1, cell.span);
            else if (cell.space > 0)
                grid->addItem(new QSpacerItem(cell.space, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), y, x);
            x += cell.span;
            if (takesSpareRoom(cell, Qt::Horizontal)) {
                // x has already moved on, so x - 1 is the last column covered: a cell at 1 with
                // span 2 stretches column 2. The largest share asked for in a column stays, so a
                // growth of 3 is not lowered by a later line's 1.
                grid->setColumnStretch(x - 1, std::max({1, cell.growth, grid->columnStretch(x - 1)}));
                widens = true;
            }
        }
        ++y;
    }
    // Columns count from 0, so with two in use this stretches the empty column 2, and the cells
    // keep to the left.
    if (!widens)
        grid->setColumnStretch(grid->columnCount(), 1);
    return *grid;
}

// The stretch in front also keeps line from adding its own spacer at the end.
Item buttons(std::vector<Item> items) {
    items.insert(items.begin(), stretch());
    return row(items);
}

Item grow(Item item, int share) {
    item.growth = share;
    return item;
}

Item span(Item item, int columns) {
    item.span = columns;
    return item;
}

Item stretch() {
    return grow({});
}

Item gap(int pixels) {
    Item item;
    item.space = pixels;
    return item;
}

// Plain text shows markup characters as they are, where QLabel would otherwise guess whether a
// text is rich.
QLabel& label(const QString& text, const QString& name) {
    auto* made = new QLabel(text);
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    return *made;
}

QLabel& heading(const QString& text, const QString& name) {
    return labelWithRole(text, name, "heading");
}

QLabel& hint(const QString& text, const QString& name) {
    QLabel& made = labelWithRole(text, name, "hint");
    keepRoom(made);
    return made;
}

// The image fills the frame without keeping its proportions: 100 by 100 in a frame of 200 by 50
// comes out flattened.
QLabel& picture(const QPixmap& image, QSize size, const QString& name) {
    QLabel& made = labelWithRole({}, name, "picture");
    made.setPixmap(image);
    made.setScaledContents(true);
    made.setFixedSize(size);
    return made;
}

void keepRoom(QWidget& widget) {
    // This is a copy, so the change counts only once it is set back.
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

// Call it once for each container, since Qt does not replace a layout that a widget already has.
void fill(QWidget& container, const Item& content, QMargins margins) {
    auto* box = new QVBoxLayout(&container);
    box->setContentsMargins(margins);
    append(*box, content);
}

} // namespace quorvane::forms
