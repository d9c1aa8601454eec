#include "forms/control.h"

#include "forms/desk.h"
#include "forms/input_queue.h"
#include "forms/screen.h"

#include <QStackedWidget>

namespace quorvane::forms {

Control::Control(Screen& owner, QWidget& widget, const QString& tip) : owner_(owner), widget_(widget) {
    // Qt cannot be told to keep the focus where it is, so it is never allowed to move it.
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setContextMenuPolicy(Qt::NoContextMenu);
    widget.setToolTip(tip);
}

void Control::onKey(Qt::Key key, Action action) {
    onKey(keyHandler(key, std::move(action)));
}

void Control::setCheck(std::function<Verdict()> check) {
    check_ = std::move(check);
    strict_ = false;
}

void Control::setStrictCheck(std::function<Verdict()> check) {
    check_ = std::move(check);
    strict_ = true;
}

bool Control::available() const {
    for (const QWidget* part = &widget_; part != &owner_; part = part->parentWidget()) {
        if (!part)
            return false;
        const bool hidden = part->isHidden() && part->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (hidden && !qobject_cast<const QStackedWidget*>(part->parentWidget()))
            return false;
    }
    return widget_.isEnabled();
}

void Control::soon(Action action) const {
    owner_.desk().soon(widget_, std::move(action));
}

void Control::reportChange() const {
    soon([this] { runChanged(); });
}

void Control::receive(const Key& key) {
    InputQueue::release(key, widget_);
}

void Control::run(const std::vector<Action>& actions) {
    for (const Action& action : actions)
        action();
}

KeyHandler keyHandler(Qt::Key key, Action action) {
    return [key, action = std::move(action)](const Key& pressed) {
        if (!pressed.is(key))
            return false;
        action();
        return true;
    };
}

} // namespace quorvane::forms
