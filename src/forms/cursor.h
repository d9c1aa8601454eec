#pragma once

#include "forms/control.h"

#include <vector>

namespace quorvane::forms {

/// The one controller that moves a screen's cursor, for keys, clicks, page tabs, access keys and the program alike.
///
/// A key goes to the screen's handlers, then to the control's, and only then takes its usual effect. A move runs the
/// check of the control being left, its "left" handlers, and the "entered" handlers of the next one, which is picked
/// last because the check may have enabled it. Opening a dialog, hiding or disabling a control are not leaving it.
class Cursor {
public:
    explicit Cursor(Screen& screen) : screen_(screen) {}

    /// While set, checks pass untested. Entering any control clears it.
    bool LFLAGVALIDACION1 = false;

    [[nodiscard]] Control* current() const { return current_; }
    [[nodiscard]] bool isOn(const Control& control) const { return current_ == &control; }

    /// Moves through the check and brings the target's page to the front; false when the cursor did not get there.
    /// Called from a check or a "left" handler, it changes the destination of the move that is under way.
    bool moveTo(Control& target);

    /// Like moveTo, without the check.
    void place(Control& target);

    /// A check of the save has refused a value: the cursor goes back to its box, and the panel says why.
    void sendBack(Control& box, const Verdict& verdict);

    /// What Enter and Up do. The order is that of the layout, unless setOrder gave another.
    bool next() { return step(+1); }
    bool previous() { return step(-1); }
    void setOrder(std::vector<Control*> order) { order_ = std::move(order); }

    /// Moves to the first available control of a panel or page, or runs just the check when it has none.
    bool moveInto(const QWidget& container);

    /// Adds a handler that sees every key before the control under the cursor.
    void onKey(KeyHandler handler) { keyHandlers_.push_back(std::move(handler)); }

private:
    friend class Desk;

    /// False when the key is an access key that no control of this screen has.
    bool press(const Key& key);

    /// Takes the cursor off a control that is no longer available, and gives Qt's focus to the one that has it.
    void settle();

    bool move(const std::function<Control*()>& destination, bool checked);
    bool step(int direction);
    bool leave(bool checked);
    void enter(Control& target);
    bool pressAccessKey(QChar letter);
    [[nodiscard]] Control* neighbour(int direction) const;
    [[nodiscard]] std::vector<Control*> order() const;

    Screen& screen_;
    Control* current_ = nullptr;
    Control* redirect_ = nullptr;
    bool leaving_ = false;
    std::vector<Control*> order_;
    std::vector<KeyHandler> keyHandlers_;
};

} // namespace quorvane::forms
