// How keys and clicks get from the queue to the screen on top. Inputs are delivered in serveOne() and nowhere else, so
// no handler is ever entered by a later key, whatever it repaints meanwhile.

#include "forms/desk.h"
#include "forms/screen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QThread>

namespace quorvane::forms {
namespace {

QWidget* widgetUnder(const Pointing& pointing) {
    QWidget* window = pointing.window ? QWidget::find(pointing.window->winId()) : nullptr;
    QWidget* child = window ? window->childAt(pointing.position.toPoint()) : nullptr;
    return child ? child : window;
}

bool steersMenuBar(const Key& key) {
    return key.is(Qt::Key_Return) || key.is(Qt::Key_Escape) || (key.code >= Qt::Key_Left && key.code <= Qt::Key_Down);
}

template <class Kind>
Kind* enclosing(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* found = dynamic_cast<Kind*>(widget))
            return found;
    return nullptr;
}

} // namespace

void Desk::soon(QObject& owner, Action action) {
    tasks_.push_back({&owner, std::move(action)});
}

void Desk::serveUntil(const std::function<bool()>& done) {
    while (!quitting_ && !done())
        guard([this] { serveOne(); });
}

void Desk::serveOne() {
    disposeOfClosed();
    if (!tasks_.empty()) {
        const Task task = std::move(tasks_.front());
        tasks_.pop_front();
        if (task.owner)
            task.action();
        return;
    }
    if (top() && !openList())
        top()->cursor().settle();
    QCoreApplication::processEvents();
    // What a refusal shows has been painted by now.
    queue_.askWhenShown();
    if (!tasks_.empty() || quitting_ || (top() && top()->isClosed()))
        return;

    if (const auto input = queue_.take())
        std::visit([this](const auto& taken) { deliver(taken); }, *input);
    else if (wait_ && !queue_.judging())
        wait_();
    else
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Desk::deliver(const Key& key) {
    ++served_;
    delete flash_;
    if (openList() == menuBar_ && !steersMenuBar(key))
        menuBar_->setActiveAction(nullptr);
    if (QWidget* list = openList()) {
        queue_.releaseToPopup(key, *list);
        if (list == menuBar_ && !tasks_.empty())
            menuBar_->setActiveAction(nullptr);
        return;
    }
    Screen* screen = top();
    const bool control = key.modifiers == Qt::ControlModifier;
    if (screen && ((control && key.code == Qt::Key_F4 && screen->options().closeBox) ||
                   (key.is(Qt::Key_Escape) && screen->options().escapeCloses))) {
        screen->closeRequested();
    } else if (screen && !isModal() && control && key.code == Qt::Key_F6) {
        bringToTop(*stack_.front().screen);
    } else if (!isModal() && key.is(Qt::Key_F10)) {
        openMenu({});
    } else if (!(screen && screen->cursor().press(key)) && !isModal() && key.modifiers.testFlag(Qt::AltModifier) &&
               !key.letter().isNull()) {
        openMenu(key.letter());
    }
}

/// The menu or drop-down list that has the keyboard, or the menu bar while the arrows rest on one of its titles.
QWidget* Desk::openList() const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    const QAction* marked = menuBar_->activeAction();
    if (!marked || isModal())
        return nullptr;
    return marked == menuBar_->actionAt(menuBar_->mapFromGlobal(QCursor::pos())) ? nullptr : menuBar_;
}

/// Opens the menu whose title begins with the letter, or the first one for a null letter.
void Desk::openMenu(QChar letter) {
    for (QAction* title : menuBar_->actions()) {
        if (!letter.isNull() && !title->text().remove('&').startsWith(letter, Qt::CaseInsensitive))
            continue;
        if (QMenu* menu = title->menu()) {
            menuBar_->setActiveAction(title);
            // Marking the first entry directly would also unfold its submenu.
            InputQueue::release({.code = Qt::Key_Down}, *menu);
        } else {
            title->trigger();
        }
        return;
    }
}

void Desk::deliver(const Pointing& pointing) {
    const bool press = pointing.type == QEvent::MouseButtonPress || pointing.type == QEvent::MouseButtonDblClick;
    if (pointing.type != QEvent::MouseMove)
        ++served_;
    if (press)
        delete flash_;

    QWidget* widget = QApplication::activePopupWidget() ? nullptr : widgetUnder(pointing);
    if (auto* screen = enclosing<Screen>(widget)) {
        if (press && !isModal())
            bringToTop(*screen);
        if (screen == top() && pointing.type != QEvent::MouseButtonRelease)
            screen->pointerOver(widget);
        if (press) {
            const auto before = served_;
            auto* control = enclosing<Control>(widget);
            if (screen != top() || (control && control->available() && !screen->cursor().isOn(*control) &&
                                    !screen->cursor().moveTo(*control)))
                return;
            // The check asked a question, and the release of this press has gone to it.
            if (served_ != before)
                return;
        }
    }
    queue_.release(pointing);
}

bool Desk::breathe(const QWidget* cancelButton) {
    QCoreApplication::processEvents();
    const auto cancels = [cancelButton](const Input& input) {
        if (const auto* key = std::get_if<Key>(&input))
            return key->is(Qt::Key_Escape);
        const auto& pointing = std::get<Pointing>(input);
        return pointing.type == QEvent::MouseButtonPress && widgetUnder(pointing) == cancelButton;
    };
    const bool cancelled = cancelButton && queue_.pluck(cancels);
    // A click was aimed at what is in view now, not at what will be there when the work ends.
    while (queue_.pluck([](const Input& input) {
        const auto* pointing = std::get_if<Pointing>(&input);
        return pointing && pointing->type != QEvent::MouseButtonRelease;
    })) {
    }
    return cancelled || quitting_;
}

void Desk::refuse() {
    ++refusals_;
    // What has reached the program by now was typed before the clerk could have seen the refusal.
    QCoreApplication::processEvents();
    queue_.discard();
    QApplication::beep();
    // And so were the keys that come until the clerk, having heard it, stops.
    queue_.holdUntilStill();
}

void Desk::pause(std::chrono::milliseconds time) {
    const auto isKey = [](const Input& input) { return std::holds_alternative<Key>(input); };
    for (const QDeadlineTimer end(time); !end.hasExpired() && !breathe() && !queue_.pluck(isKey);)
        QThread::msleep(20);
}

} // namespace quorvane::forms
