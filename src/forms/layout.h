#pragma once

#include <QLabel>
#include <QMargins>

#include <vector>

class QBoxLayout;
class QLayout;

namespace quorvane::forms {

/// One place in a layout: a widget, a label's text, a nested layout, or nothing (`{}`).
struct Item {
    Item() = default;
    Item(QWidget& part) : widget(&part) {}
    Item(QLayout& nested) : layout(&nested) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int growth = 0;
    int space = 0;
    int span = 1;
};

/// Side by side. Unless an item grows or can widen, they keep to the left.
[[nodiscard]] Item row(const std::vector<Item>& items);

/// One under the other. Unless an item grows or can lengthen, they keep to the top.
[[nodiscard]] Item column(const std::vector<Item>& items);

/// Lines whose cells are aligned in columns: labels beside their boxes, or above them.
[[nodiscard]] Item form(const std::vector<std::vector<Item>>& lines);

/// A row of buttons that keeps to the right.
[[nodiscard]] Item buttons(std::vector<Item> items);

/// The item takes this share of the spare room of its row or column, or of its form's width.
[[nodiscard]] Item grow(Item item, int share = 1);

/// The item covers several columns of a form.
[[nodiscard]] Item span(Item item, int columns);

[[nodiscard]] Item stretch();
[[nodiscard]] Item gap(int pixels = 6);

/// Labels belong to the layout that receives them.
[[nodiscard]] QLabel& label(const QString& text, const QString& name = {});
[[nodiscard]] QLabel& heading(const QString& text, const QString& name = {});

/// A quiet remark, such as which key searches. It keeps its room while hidden.
[[nodiscard]] QLabel& hint(const QString& text, const QString& name = {});

/// A picture stretched over a frame of this size.
[[nodiscard]] QLabel& picture(const QPixmap& image, QSize size, const QString& name = {});

/// The widget keeps its room while hidden, so that nothing moves when it appears.
void keepRoom(QWidget& widget);

/// Makes the item the whole content of a widget.
void fill(QWidget& container, const Item& content, QMargins margins = {});

} // namespace quorvane::forms
