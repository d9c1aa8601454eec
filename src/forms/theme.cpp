/*
 * Sets up the look of the program in stages: environment variables before the application object
 * exists, then locale, translation, font, palette and style sheet on that object, then roles on
 * single widgets. setRole() writes the property that the sheet's [role="..."] selectors match, so
 * the strings passed to it must be spelled as they are in the sheet. The signs of messages are
 * drawn at run time by sign(), which iconLabel() wraps in a label.
 */
#include "forms/theme.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyle>
#include <QTranslator>

namespace quorvane::forms {
namespace {

// On focus, boxes and buttons trade padding for a thicker border, so that their contents do not
// shift: a QLineEdit goes from 1 + 1 to 2 + 0 pixels above and below and from 1 + 2 to 2 + 1 at
// the sides, a QPushButton from 1 + 4 to 2 + 3 and from 1 + 12 to 2 + 11. Change a border and its
// padding together.
constexpr auto styleSheet = R"(
*[role="screen"]   { background: #f3f5f7; border: 1px solid #5b7083; }
*[role="window"]   { background: #f3f5f7; }
*[role="shade"]    { background: rgba(20, 35, 50, 40); }
#titleBar          { background: #7d8f9f; min-height: 24px; }
#titleBar[role="active"] { background: #1f5673; }
#titleBar QLabel   { color: white; font-weight: bold; }
#closeBox          { color: white; border: none; font-size: 17px; min-width: 26px; max-height: 22px; }
#closeBox:hover    { background: #b3372f; }

*[role="panel"]    { background: #fbfcfd; border: 1px solid #cdd6de; border-radius: 3px; }
*[role="caption"]  { color: #1f5673; font-weight: bold; }
*[role="heading"]  { color: #1f5673; font-weight: bold; font-size: 15px; }
*[role="hint"]     { color: #56697a; font-style: italic; }
*[role="picture"]  { border: 1px solid #cdd6de; }
*[role="help"]     { background: #fffdf2; border: 1px solid #b9a65a; }
*[role="refusal"]  { background: #fdeeec; border: 1px solid #c4574e; border-radius: 3px; }
*[role="refusal"] *[role="caption"] { color: #9c2b22; }
*[role="note"]     { background: #e9f2f8; border: 1px solid #6d9ab5; border-radius: 3px; }
*[role="flash"]    { background: #fffdf2; border: 1px solid #b9a65a; padding: 8px 14px; }

QLineEdit, QPlainTextEdit { background: white; border: 1px solid #9fadb9; border-radius: 2px; padding: 1px 2px; }
QLineEdit          { min-height: 18px; lineedit-password-character: 42; }
QLineEdit:disabled, QPlainTextEdit[readOnly="true"] { background: #edf1f4; border-color: #d5dce2; color: #27343f; }
QLineEdit:focus    { background: #fff6d6; border: 2px solid #1f77a8; padding: 0 1px; }
QPlainTextEdit:focus { border-color: #1f77a8; }
QAbstractSpinBox QLineEdit, QAbstractSpinBox QLineEdit:focus { border: none; padding: 0; }

QPushButton        { background: white; border: 1px solid #8c9ca9; border-radius: 3px; padding: 4px 12px; }
QPushButton:hover  { background: #e9f2f8; }
QPushButton:focus  { background: #fff6d6; border: 2px solid #1f77a8; padding: 3px 11px; outline: none; }
QPushButton:pressed, QPushButton:checked { background: #cfdde7; }
QPushButton:disabled { background: #edf1f4; border-color: #d5dce2; color: #7b8893; }
QRadioButton:focus, QCheckBox:focus, QComboBox:focus { background: #fff6d6; }
/* A list that is never opened reads like a box that cannot be typed into. */
QComboBox[role="inert"] { background: #edf1f4; border: 1px solid #d5dce2; border-radius: 2px; padding: 1px 2px; }
QComboBox[role="inert"]::drop-down { border: none; }

QTableView         { border: 1px solid #9fadb9; gridline-color: #e1e6eb; outline: none;
                     selection-background-color: #cfdde7; selection-color: #16222c; }
QTableView:focus   { border-color: #1f77a8; }
QTableView::item:selected:active { background: #1f77a8; color: white; }
QHeaderView::section { background: #e3e9ee; border: none; border-right: 1px solid #c5ced6; padding: 3px 4px;
                     font-weight: bold; }
QTabBar::tab       { background: #e3e9ee; color: #808080; border: 1px solid #cdd6de; padding: 3px 16px;
                     font-weight: bold; }
QTabBar::tab:selected { background: white; color: black; border-bottom: 2px solid #1f77a8; }
QMenuBar           { background: #f3f5f7; }
)";

QPalette calmPalette() {
    QPalette palette(QColor("#f3f5f7"));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor() fills every group, so the disabled colour has to be set
        // after it or it would be overwritten.
        palette.setColor(role, QColor("#16222c"));
        palette.setColor(QPalette::Disabled, role, QColor("#5d6b77"));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor("#f6f8fa"));
    palette.setColor(QPalette::Mid, QColor("#c9d4dc"));
    palette.setColor(QPalette::Highlight, QColor("#1f77a8"));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

constexpr int signSize = 32;

QPixmap sign(const QString& symbol, const QColor& colour) {
    const qreal density = qApp->devicePixelRatio();
    // At a density of 2 the image has 64 by 64 pixels but is laid out and painted in 32 by 32
    // units, which keeps it sharp; the ratio must be set before the painter starts.
    QPixmap image(QSize(signSize, signSize) * density);
    image.setDevicePixelRatio(density);
    // A new pixmap has undefined contents, and the corners outside the circle are never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // One unit is left free on each side, so that the smoothed edge is not cut off.
    painter.drawEllipse(1, 1, signSize - 2, signSize - 2);
    QFont font = QApplication::font();
    font.setPixelSize(signSize * 2 / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, signSize, signSize), Qt::AlignCenter, symbol);
    return image;
}

} // namespace

// qputenv() replaces a value that the user's environment already gave.
void prepareToolkit() {
    // An input method hands over "é" the moment it is composed, ahead of the keys typed before it. Without one the
    // accent arrives as a key like any other, and the input queue composes it in its turn.
    qputenv("QT_IM_MODULE", "none");
    // An open menu would take the keyboard for its own window, and the keys typed ahead would vanish with it.
    qputenv("QT_XCB_NO_GRAB_SERVER", "1");
}

// Needs the QApplication to exist, as qApp owns the translator.
void applyTheme() {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::LatinAmerica));
    auto* translator = new QTranslator(qApp);
    // If the file is not found, Qt's own texts stay untranslated and the rest of the theme still
    // applies.
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QFont font(QStringList{"Liberation Sans", "Arial"});
    // In pixels, like the sizes in the style sheet, so text and boxes keep their proportions
    // whatever the screen's font resolution.
    font.setPixelSize(13);
    QApplication::setStyle("Fusion");
    QApplication::setFont(font);
    QApplication::setPalette(calmPalette());
    // Closing the last window does not end the event loop; the program has to quit explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(styleSheet);
}

void setRole(QWidget& widget, const char* role) {
    if (widget.property("role").toString() == role)
        return;
    widget.setProperty("role", role);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    widget.setAttribute(Qt::WA_StyledBackground);
    // Qt matches property selectors when it polishes a widget, not when the property changes, so
    // one already polished must go through it again to change its look. One not yet polished picks
    // up the role when it first is.
    if (widget.testAttribute(Qt::WA_WState_Polished)) {
        widget.style()->unpolish(&widget);
        widget.style()->polish(&widget);
        widget.update();
    }
}

// The label has no parent yet, so the caller must give it a place in a layout or a parent, which
// then owns it.
QLabel& iconLabel(Icon icon) {
    auto* label = new QLabel;
    switch (icon) {
    case Icon::None:
        // Returns before the fixed width of 38 is set, so that a message without a sign keeps no
        // space for one.
        return *label;
    case Icon::Information:
        label->setPixmap(sign("i", QColor("#1f77a8")));
        break;
    case Icon::Question:
        label->setPixmap(sign("?", QColor("#1f77a8")));
        break;
    case Icon::Warning:
        label->setPixmap(sign("!", QColor("#d98a0b")));
        break;
    case Icon::Stop:
        label->setPixmap(sign("×", QColor("#b3372f")));
        break;
    }
    label->setFixedWidth(signSize + 6);
    return *label;
}

} // namespace quorvane::forms
