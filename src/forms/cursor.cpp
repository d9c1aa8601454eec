/*
 * Moves the cursor among the controls of one screen. Requests from keys, clicks and the program
 * meet in move(), which takes the cursor off the old control with leave(), then picks the
 * destination and calls enter(); only settle() enters a control without leaving one. While leave()
 * runs, leaving_ is set, and a move requested in that time is just stored in redirect_ for the
 * outer move to follow. press() offers a key to the handlers first, then treats it as an access
 * key, a step or input for the current control.
 */
#include "forms/cursor.h"

#include "forms/desk.h"
#include "forms/panels.h"
#include "forms/screen.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <algorithm>

namespace quorvane::forms {
namespace {

// Walks the layout depth first, in item order. A control's own inner layout is not searched, but
// that of any other widget is. A spacer gives a null layout, which ends the recursion.
void collectControls(const QLayout* layout, std::vector<Control*>& controls) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (auto* control = dynamic_cast<Control*>(item->widget()))
            controls.push_back(control);
        else
            collectControls(item->widget() ? item->widget()->layout() : item->layout(), controls);
    }
}

std::vector<Control*> laidOutControls(const QWidget& container) {
    std::vector<Control*> controls;
    collectControls(container.layout(), controls);
    return controls;
}

// Climbs to the very top because stacks of pages can be nested: each one on the way is switched to
// the page that holds the widget.
void bringPageToFront(QWidget& widget) {
    for (QWidget* part = &widget; part; part = part->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(part->parentWidget()))
            pages->setCurrentWidget(part);
}

bool usedUp(const std::vector<KeyHandler>& handlers, const Key& key) {
    return std::ranges::any_of(handlers, [&](const KeyHandler& handler) { return handler(key); });
}

/// +1 or -1 for the keys that move the cursor, else 0.
int directionOf(const Key& key, bool onButton) {
    if (key.is(Qt::Key_Return) || key.is(Qt::Key_Tab) || key.is(Qt::Key_Down) || (onButton && key.is(Qt::Key_Right)))
        return +1;
    // Tab is compared by code alone here, so a Tab that the test above did not accept steps back.
    if (key.code == Qt::Key_Backtab || key.code == Qt::Key_Tab || key.is(Qt::Key_Up) ||
        (onButton && key.is(Qt::Key_Left)))
        return -1;
    return 0;
}

} // namespace

// Moving to the control that already has the cursor skips the check and enters it again. isOn()
// has the last word because move() also returns true when the target was unavailable or its
// "entered" handler moved the cursor on.
bool Cursor::moveTo(Control& target) {
    return move([&] { return &target; }, !isOn(target)) && isOn(target);
}

void Cursor::place(Control& target) {
    move([&] { return &target; }, false);
}

// With an empty line1 the panel keeps what it shows, but the refusal still takes place.
void Cursor::sendBack(Control& box, const Verdict& verdict) {
    place(box);
    if (!verdict.line1.isEmpty())
        screen_.validation().say(verdict.line1, verdict.line2);
    screen_.desk().refuse();
}

// True means that the old control could be left, even if there was no neighbour to enter.
bool Cursor::step(int direction) {
    return move([=, this] { return neighbour(direction); }, true);
}

bool Cursor::moveInto(const QWidget& container) {
    if (current_ && container.isAncestorOf(&current_->widget()))
        return true;
    const auto first = [&]() -> Control* {
        for (Control* control : order())
            if (control->available() && container.isAncestorOf(&control->widget()))
                return control;
        return nullptr;
    };
    return move(first, true);
}

bool Cursor::move(const std::function<Control*()>& destination, bool checked) {
    // A check or "left" handler is calling, and the outer move() reads redirect_ once leave()
    // returns. Leaving again from here would run the same check inside itself.
    if (leaving_) {
        redirect_ = destination();
        return false;
    }
    // A refused move may have left a redirect behind, which must not steer this one.
    redirect_ = nullptr;
    // Placing the cursor where it already is must not run the "left" handlers.
    const bool inPlace = !checked && current_ && destination() == current_;
    if (!inPlace && !leave(checked))
        return false;
    Control* target = redirect_ ? redirect_ : destination();
    if (target && target->available())
        enter(*target);
    // A redirected move counts as failed for its caller, although the cursor may have moved.
    return !redirect_;
}

bool Cursor::leave(bool checked) {
    if (!current_)
        return true;
    // Restores the flag on every way out, including an exception from a check; otherwise all later
    // moves would merely be stored as redirects.
    const QScopedValueRollback leaving(leaving_, true);
    // A control that has become unavailable is left without a check, but its "left" handlers still
    // run.
    if (checked && current_->available()) {
        Desk& desk = screen_.desk();
        if (current_->holdsCursor()) {
            desk.refuse();
            return false;
        }
        const auto refusals = desk.refusals();
        const Verdict verdict = current_->strict_ || !LFLAGVALIDACION1 ? current_->runCheck() : Verdict::pass();
        if (!verdict.line1.isEmpty())
            screen_.validation().say(verdict.line1, verdict.line2);
        if (!verdict.passes) {
            // A question that the check asked has dropped what was typed ahead of it; the answer was typed after. A
            // check that closes its screen has taken the value.
            if (desk.refusals() == refusals && !screen_.isClosed())
                desk.refuse();
            current_->arrive();
            return false;
        }
    }
    Control::run(current_->left_);
    return true;
}

void Cursor::enter(Control& target) {
    // A box that is left shows the beginning of its text, with none of it selected.
    if (auto* box = dynamic_cast<QLineEdit*>(current_))
        box->home(false);
    // Set before the handlers run, so that a move made by an "entered" handler starts from the
    // target.
    current_ = &target;
    LFLAGVALIDACION1 = LFLAGVALIDACION1 && target.keepsSuspension_;
    bringPageToFront(target.widget());
    target.arrive();
    Control::run(target.entered_);
}

void Cursor::settle() {
    if (!leaving_ && !(current_ && current_->available())) {
        // The page in front stays there: the clerk did not ask to move.
        const auto controls = order();
        const auto usable = [&](Control* control) {
            return control->available() && control->widget().isVisibleTo(&screen_);
        };
        // The search starts at the old control's place and wraps round: with A, B, C and B
        // disabled, it tries C, then A. If current_ is null or not in the list, the first search
        // finds nothing and the second covers the whole list.
        auto found = std::find_if(std::ranges::find(controls, current_), controls.end(), usable);
        if (found == controls.end())
            found = std::ranges::find_if(controls, usable);
        current_ = nullptr;
        if (found != controls.end())
            enter(**found);
    }
    (current_ ? current_->widget() : screen_).setFocus();
}

bool Cursor::press(const Key& key) {
    if (usedUp(keyHandlers_, key) || (current_ && usedUp(current_->keyHandlers_, key)))
        return true;
    // Held a moment too long, the Alt+S of "Salir" would go on to say "Sí" to whatever is asked next.
    const auto useAccessKey = [&] { return key.repeated || pressAccessKey(key.letter()); };
    // Ctrl with Alt is left out because Windows reports AltGr that way, and AltGr types
    // characters.
    if (key.modifiers.testFlag(Qt::AltModifier) && !key.modifiers.testFlag(Qt::ControlModifier) &&
        !key.letter().isNull())
        return useAccessKey();
    if (!current_ || !current_->available())
        return true;

    // A button takes no text, so there the access keys work without Alt.
    const bool onButton = qobject_cast<QAbstractButton*>(&current_->widget());
    // On a button a letter that matches no access key is simply used up.
    if (onButton && !key.letter().isNull())
        useAccessKey();
    else if (const int direction = directionOf(key, onButton); direction != 0 && !current_->wants(key))
        step(direction);
    else
        current_->receive(key);
    return true;
}

// Searches the layout, not order(), so setOrder() does not limit access keys. The first visible
// match uses up the letter even if the current control's check refuses the move, so the desk does
// not go on to open a menu.
bool Cursor::pressAccessKey(QChar letter) {
    for (Control* control : laidOutControls(screen_)) {
        if (control->available() && control->widget().isVisibleTo(&screen_) && control->hasAccessKey(letter)) {
            if (moveTo(*control))
                control->useAccessKey(letter);
            return true;
        }
    }
    return false;
}

Control* Cursor::neighbour(int direction) const {
    auto controls = order();
    if (direction < 0)
        std::ranges::reverse(controls);
    // Puts the current control last: on B of A, B, C, D the candidates are C, D, A, B, or A, D, C,
    // B going back. The cursor thus returns to B only if no other control qualifies.
    if (const auto here = std::ranges::find(controls, current_); here != controls.end())
        std::rotate(controls.begin(), here + 1, controls.end());
    const auto found =
        std::ranges::find_if(controls, [](const Control* next) { return next->available() && next->isTabStop(); });
    return found == controls.end() ? nullptr : *found;
}

std::vector<Control*> Cursor::order() const {
    return order_.empty() ? laidOutControls(screen_) : order_;
}

} // namespace quorvane::forms
