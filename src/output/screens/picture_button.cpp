/*
 * Draws the icon of a button in memory and adds the button to a screen. addPictureButton picks a
 * drawing function by destination, runs it on a transparent image with pen and brush already set,
 * and turns the result into the icon. The drawing functions may change the pen, since each picture
 * gets a painter of its own.
 */
#include "output/screens/picture_button.h"

#include "forms/screen.h"

#include <QPainter>

namespace quorvane::output {
namespace {

const QColor ink(0x1f5673);

void drawPreview(QPainter& painter) {
    painter.drawRect(8, 4, 38, 52);
    for (const int y : {16, 26})
        painter.drawLine(17, y, 37, y);
    painter.drawEllipse(QPoint(41, 41), 12, 12);
    painter.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(51, 51, 59, 59);
}

void drawPrinter(QPainter& painter) {
    painter.drawRect(17, 5, 30, 20);
    // The order matters: the body covers the lower edge of the sheet above, and the sheet below
    // covers the body.
    painter.fillRect(3, 22, 58, 27, ink);
    painter.drawRect(17, 38, 30, 21);
    painter.drawLine(25, 48, 39, 48);
}

void drawSpreadsheet(QPainter& painter) {
    const QColor green(0x2e7d46);
    painter.setPen(QPen(green, 4));
    painter.drawRect(5, 8, 54, 48);
    painter.fillRect(5, 8, 54, 13, green);
    for (const int y : {32, 44})
        painter.drawLine(5, y, 59, y);
    for (const int x : {23, 41})
        painter.drawLine(x, 8, x, 56);
}

struct Picture {
    void (*draw)(QPainter&);
    const char* tip;
};

// Indexed by the value of Destination, so the order must be that of the enum.
constexpr std::array<Picture, 3> pictures{
    {{drawPreview, "Vista previa"}, {drawPrinter, "Imprimir"}, {drawSpreadsheet, "Exportar a hoja de cálculo"}}};

} // namespace

forms::Button& addPictureButton(forms::Screen& screen, const QString& name, Destination destination,
                                forms::Action action) {
    const Picture& picture = pictures[static_cast<std::size_t>(destination)];
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 4));
    painter.setBrush(Qt::white);
    picture.draw(painter);
    // Painting must be over before the image is turned into a pixmap.
    painter.end();

    auto& button = screen.add<forms::Button>(name, {.tip = picture.tip, .action = std::move(action)});
    button.setIcon(QPixmap::fromImage(image));
    button.setIconSize({18, 18});
    button.setMinimumWidth(48);
    return button;
}

} // namespace quorvane::output
