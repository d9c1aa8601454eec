#include "forms/screen.h"

#include "forms/desk.h"
#include "forms/panels.h"
#include "forms/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace quorvane::forms {
namespace {

/// Drags its screen about, never so far that it could not be fetched back.
class TitleBar final : public QWidget {
public:
    TitleBar() { setObjectName("titleBar"); }

private:
    void mousePressEvent(QMouseEvent* event) override { grip_ = event->pos(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        QWidget& dragged = *parentWidget();
        const QPoint corner = dragged.pos() + event->pos() - grip_;
        if (dragged.parentWidget()->rect().contains(corner + grip_) && corner.y() >= 0)
            dragged.move(corner);
    }

    QPoint grip_;
};

/// Qt measures a layout afresh only when it is shown, so a page that is not in front would count as empty.
void measure(QWidget& widget) {
    for (QWidget* part : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        measure(*part);
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace

Screen::Screen(Desk& desk, Options options)
    : desk_(desk), options_(std::move(options)), titleBar_(new TitleBar), title_(new QLabel), body_(new QWidget),
      unplaced_(new QWidget(this)) {
    setObjectName(options_.name);
    setRole(*this, "screen");
    setAttribute(Qt::WA_NoMousePropagation);
    setTitle(options_.title);
    unplaced_->hide();

    auto* bar = new QHBoxLayout(titleBar_);
    bar->setContentsMargins(10, 0, 0, 0);
    bar->addWidget(title_, 1);
    if (options_.closeBox) {
        auto* closeBox = new QToolButton;
        closeBox->setObjectName("closeBox");
        closeBox->setText("×");
        closeBox->setToolTip("Cerrar (Ctrl+F4)");
        closeBox->setFocusPolicy(Qt::NoFocus);
        connect(closeBox, &QToolButton::clicked, this, [this] { requestClose(); });
        bar->addWidget(closeBox);
    }

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(1, 1, 1, 1);
    frame->setSpacing(0);
    frame->addWidget(titleBar_);
    frame->addWidget(body_, 1);
    if (options_.title.isEmpty() && !options_.closeBox)
        titleBar_->hide();
}

Screen::~Screen() {
    desk_.forget(*this);
}

void Screen::adopt(QWidget& part, const QString& name) {
    part.setObjectName(name);
    if (!part.parentWidget())
        part.setParent(unplaced_);
}

void Screen::setContent(const Item& content) {
    fill(*body_, content, {10, 8, 10, 8});
}

void Screen::setTitle(const QString& title) {
    title_->setText(title);
    setWindowTitle(title);
}

Notice& Screen::validation() {
    if (!validation_)
        validation_ = &add<Notice>("Ventanaerror");
    return *validation_;
}

void Screen::hideValidation() {
    if (validation_)
        validation_->hide();
}

void Screen::tell(const QString& title, const QString& text, Icon icon) const {
    forms::tell(desk_, title, text, icon);
}

bool Screen::ask(const QString& title, const QString& text, Icon icon, Answer byDefault) const {
    return forms::ask(desk_, title, text, icon, byDefault);
}

void Screen::tellDone(const QString& title, const QString& text, Icon icon) const {
    forms::tellDone(desk_, title, text, icon);
}

bool Screen::confirm(const QString& title, const QString& text, Icon icon, Answer byDefault) const {
    return forms::confirm(desk_, title, text, icon, byDefault);
}

bool Screen::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        if (options_.closeBox)
            requestClose();
        return true;
    }
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fit();
    return QWidget::event(event);
}

void Screen::requestClose() {
    desk_.soon(*this, [this] {
        if (desk_.top() == this)
            closeRequested();
    });
}

void Screen::dropTitleBar() {
    titleBar_->hide();
    setRole(*this, "window");
}

void Screen::setActive(bool active) {
    setRole(*titleBar_, active ? "active" : "inactive");
}

void Screen::pointerOver(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        const auto [first, last] = pointerHandlers_.equal_range(widget);
        for (auto handler = first; handler != last; ++handler)
            handler->second();
        if (first != last || widget == this || dynamic_cast<const Control*>(widget))
            return;
    }
}

/// Of the main window's background, at least, on each side of a screen that would otherwise fill it.
constexpr int margin = 10;

/// A screen grows round its centre when a panel appears, and does not shrink again: it would jump under the eye.
void Screen::fit() {
    if (!isVisible())
        measure(*this);
    QSize wanted = sizeHint();
    if (hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), heightForWidth(wanted.width())));
    if (isWindow()) {
        resize(isVisible() ? wanted.expandedTo(size()) : wanted);
        return;
    }
    const QRect room = parentWidget()->rect();
    // A screen is a window within the main window: where its wish would fill the room (a grid would show every column
    // it has), it takes less, so that the main window's background shows round it, but never less than it needs.
    wanted = wanted.boundedTo(room.size() - QSize(2 * margin, 2 * margin)).expandedTo(minimumSizeHint());
    if (isVisible())
        wanted = wanted.expandedTo(size());
    QRect place({}, options_.fillsDesk ? room.size() : wanted.boundedTo(room.size()));
    if (isVisible() && place.size() == size())
        return;
    place.moveCenter(isVisible() ? geometry().center() : room.center());
    place.moveLeft(std::clamp(place.left(), 0, room.width() - place.width()));
    place.moveTop(std::clamp(place.top(), 0, room.height() - place.height()));
    setGeometry(place);
}

} // namespace quorvane::forms
