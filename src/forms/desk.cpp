// The desk's stack of screens. How inputs reach them is in desk_input.cpp.

#include "forms/desk.h"

#include "forms/screen.h"
#include "forms/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace quorvane::forms {
namespace {

QWidget* makeShade(QWidget& host) {
    auto* shade = new QWidget(&host);
    setRole(*shade, "shade");
    shade->setAttribute(Qt::WA_NoMousePropagation);
    shade->resize(16384, 16384);
    shade->show();
    return shade;
}

} // namespace

Desk::Desk() : menuBar_(new QMenuBar), workspace_(new QWidget) {
    menuBar_->setNativeMenuBar(false);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    frame->addWidget(menuBar_);
    frame->addWidget(workspace_, 1);
}

Desk::~Desk() {
    owned_.clear();
}

void Desk::open(std::unique_ptr<Screen> screen) {
    Screen& added = *owned_.emplace_back(std::move(screen));
    push(added, added.options().modal);
    soon(added, [&added] { added.opened(); });
}

bool Desk::raiseScreen(const QString& name) {
    const auto found = std::ranges::find(stack_, name, [](const Layer& layer) { return layer.screen->objectName(); });
    if (found == stack_.end() || isModal())
        return false;
    bringToTop(*found->screen);
    return true;
}

void Desk::run(Screen& screen) {
    // What the caller's own gesture still has to do must wait until the caller has its answer.
    auto waiting = std::exchange(tasks_, {});
    push(screen, true);
    soon(screen, [&screen] { screen.opened(); });
    ++depth_;
    serveUntil([&] { return screen.isClosed(); });
    --depth_;
    forget(screen);
    tasks_.insert(tasks_.begin(), waiting.begin(), waiting.end());
}

void Desk::serve() {
    markTop();
    serveUntil([] { return false; });
    owned_.clear();
}

QWidget* Desk::host() {
    for (auto layer = stack_.rbegin(); layer != stack_.rend(); ++layer)
        if (layer->screen->isWindow())
            return layer->screen;
    return isVisible() ? workspace_ : nullptr;
}

void Desk::push(Screen& screen, bool modal) {
    QWidget* under = host();
    QWidget* shade = modal ? makeShade(under ? *under : *workspace_) : nullptr;
    if (under && !screen.options().ownWindow) {
        screen.setParent(under);
        // A window of its own may be smaller than the message or the picker that it is to host.
        if (under != workspace_)
            under->resize(under->size().expandedTo(screen.sizeHint() + QSize(24, 24)));
        screen.fit();
    } else {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags.setFlag(Qt::WindowCloseButtonHint, screen.options().closeBox);
        screen.setParent(isVisible() ? this : nullptr, flags);
        screen.dropTitleBar();
        screen.fit();
        screen.move(QWidget::screen()->availableGeometry().center() - screen.rect().center());
    }
    stack_.push_back({&screen, shade});
    screen.show();
    screen.raise();
    markTop();
}

void Desk::forget(Screen& screen) {
    const auto found = std::ranges::find(stack_, &screen, &Layer::screen);
    if (found == stack_.end())
        return;
    delete found->shade;
    stack_.erase(found);
    screen.hide();
    screen.setParent(nullptr);
    markTop();
}

void Desk::bringToTop(Screen& screen) {
    const auto found = std::ranges::find(stack_, &screen, &Layer::screen);
    std::rotate(found, found + 1, stack_.end());
    screen.raise();
    markTop();
}

void Desk::markTop() {
    for (const Layer& layer : stack_)
        layer.screen->setActive(layer.screen == top());
    menuBar_->setEnabled(!isModal());
    QWidget* window = top() ? top()->window() : this;
    if (!window->isVisible())
        return;
    // The window manager, and tools that drive or record the desktop, can tell which screen the window shows.
    window->setWindowRole(top() ? top()->objectName() : objectName());
    if (!window->isActiveWindow())
        window->activateWindow();
}

/// A closed screen leaves the stack at once, but lives on while a handler, perhaps its own, is waiting in run().
void Desk::disposeOfClosed() {
    for (const auto& screen : owned_)
        if (screen->isClosed())
            forget(*screen);
    if (depth_ == 0) {
        std::erase_if(owned_, [](const auto& screen) { return screen->isClosed(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool Desk::guard(const Action& action) {
    QString failure;
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        failure = "No hay memoria suficiente para completar la operación.";
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Keys typed ahead of the failure were meant for the next certificate, and would land in the one that failed.
    tell(*this, "Mensaje del Sistema", failure, Icon::Stop);
    return false;
}

void Desk::flash(const QString& text) {
    refuse();
    delete flash_;
    QWidget* under = host();
    flash_ = new QLabel(text, under);
    flash_->setObjectName("aviso");
    setRole(*flash_, "flash");
    flash_->adjustSize();
    if (under)
        flash_->move((under->width() - flash_->width()) / 2, under->height() / 6);
    flash_->show();
}

void Desk::setWallpaper(const QPixmap& picture) {
    wallpaper_ = picture;
    update();
}

void Desk::closeEvent(QCloseEvent* event) {
    event->ignore();
    quit();
}

void Desk::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().mid());
    if (!wallpaper_.isNull())
        painter.drawTiledPixmap(workspace_->geometry(), wallpaper_);
}

void Desk::resizeEvent(QResizeEvent*) {
    for (const Layer& layer : stack_) {
        Screen& screen = *layer.screen;
        if (screen.parentWidget() == workspace_ && !screen.isWindow()) {
            screen.fit();
            screen.move(workspace_->rect().center() - screen.rect().center());
        }
    }
}

} // namespace quorvane::forms
