/*
 * Builds the framed blocks of a certificate page and the label-and-box grids inside them, giving
 * the label column the width of one agreed text so that separate grids line up.
 */
#include "deaths/screens/sheet.h"

#include "forms/panels.h"

#include <QGridLayout>

namespace quorvane::deaths {

using namespace forms;

Item Sheet::block(const QString& name, const QString& heading, const Item& content, const Item& aside) const {
    return screen.add<Panel>(name, {.caption = heading}).with(content, aside);
}

void Sheet::skipChecksOver(const QWidget& widget) const {
    screen.onPointerOver(widget, [&cursor = screen.cursor()] { cursor.LFLAGVALIDACION1 = true; });
}

Item questions(const std::vector<std::vector<Item>>& lines, const QString& longest) {
    const Item laidOut = form(lines);
    const int labelWidth = QFontMetrics(QFont()).horizontalAdvance(longest + "  ");
    // The cast is unchecked, so form() has to hand back a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(laidOut.layout);
    grid->setColumnMinimumWidth(0, labelWidth);
    // With four columns the factors are 0, 1, 0, 0.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, column == 1 ? 1 : 0);
    return laidOut;
}

} // namespace quorvane::deaths
