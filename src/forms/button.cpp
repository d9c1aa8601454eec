#include "forms/button.h"

#include <QPainter>

namespace quorvane::forms {
namespace {

QIcon arrowIcon(Button::Arrow arrow) {
    using enum Button::Arrow;
    QPixmap image(64, 64);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#1f5673"));
    if (arrow == First || arrow == Previous) {
        painter.translate(64, 0);
        painter.scale(-1, 1);
    }
    painter.drawPolygon(QPolygon({{14, 10}, {46, 32}, {14, 54}}));
    if (arrow == First || arrow == Last)
        painter.drawRect(46, 10, 8, 44);
    return image;
}

} // namespace

Button::Button(Screen& owner, const Options& options)
    : QPushButton(options.caption), Control(owner, *this, options.tip), tabStop_(options.tabStop) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (options.arrow != Arrow::None)
        setIcon(arrowIcon(options.arrow));
    if (options.action)
        onPressed(options.action);
    connect(this, &QPushButton::clicked, this, [this] { reportChange(); });
}

/// Buttons with a word on them are all at least one width, so that a bar of them looks even.
QSize Button::sizeHint() const {
    const bool worded = std::ranges::any_of(text(), [](QChar character) { return character.isLetter(); });
    return QPushButton::sizeHint().expandedTo({worded ? 88 : 0, 0});
}

void Button::receive(const Key& key) {
    // A key still held down from the last box must not answer the question that follows it.
    if ((key.is(Qt::Key_Return) || key.is(Qt::Key_Space)) && !key.repeated)
        runChanged();
}

} // namespace quorvane::forms
