#pragma once

#include "forms/message.h"

#include <QColor>
#include <QPixmap>

class QLabel;
class QWidget;

namespace quorvane::forms {

/// Settings that Qt reads while it starts; call before the QApplication is made.
void prepareToolkit();

/// Gives the application its one look, its Spanish locale and Qt's own Spanish texts.
void applyTheme();

/// Tells the theme what a widget is, or what state it is in.
void setRole(QWidget& widget, const char* role);

/// The sign of a message; empty for Icon::None.
[[nodiscard]] QLabel& iconLabel(Icon icon);

/// A picture that came with the installation, from the directory in which the program was started; null without it.
[[nodiscard]] inline QPixmap installedPicture(const QString& file) {
    return {file};
}

/// The background of a marked column or row of a grid.
constexpr QColor markedColour{0xff, 0xf6, 0xd6};

} // namespace quorvane::forms
