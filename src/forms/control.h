#pragma once

#include "forms/key.h"
#include "text/verdict.h"

#include <functional>
#include <vector>

class QWidget;

namespace quorvane::forms {

class Screen;

using Action = std::function<void()>;

/// Sees a key before it takes effect; true means that the key is used up.
using KeyHandler = std::function<bool(const Key&)>;

/// What a control's check says when the cursor is about to leave it.
using text::Verdict;

/// Anything that the cursor can stand on.
///
/// Handlers run in the order in which they were added, never inside an event of Qt's, so they may ask a question,
/// open a search window or throw. Setting a value from code runs none of them.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    void onEntered(Action action) { entered_.push_back(std::move(action)); }
    void onLeft(Action action) { left_.push_back(std::move(action)); }

    /// The clerk typed in the box, picked an entry, chose an option or moved to another row.
    void onChanged(Action action) { changed_.push_back(std::move(action)); }

    void onKey(KeyHandler handler) { keyHandlers_.push_back(std::move(handler)); }

    /// Gives a key a meaning of its own here, in place of its usual one.
    void onKey(Qt::Key key, Action action);

    /// Sets the check, which passes untested while the cursor's LFLAGVALIDACION1 is set.
    void setCheck(std::function<Verdict()> check);

    /// Sets a check that is never skipped.
    void setStrictCheck(std::function<Verdict()> check);

    /// A suspension of the checks that is in force when the cursor arrives lasts until it has left.
    void keepSuspension() { keepsSuspension_ = true; }

    /// Runs the check without moving the cursor or showing anything.
    Verdict runCheck() const { return check_ ? check_() : Verdict::pass(); }

    /// Runs the change handlers, so that what depends on a value set from code follows it.
    void runChanged() const { run(changed_); }

    /// Whether it is enabled and not hidden. A control on a page that is not in front is available.
    [[nodiscard]] bool available() const;

    [[nodiscard]] QWidget& widget() const { return widget_; }
    [[nodiscard]] Screen& owner() const { return owner_; }

protected:
    Control(Screen& owner, QWidget& widget, const QString& tip);

    /// Runs the action as soon as the event of Qt's that caused it is over, and before the next key.
    void soon(Action action) const;
    void reportChange() const;

    /// Whether the control uses a key that would otherwise move the cursor.
    [[nodiscard]] virtual bool wants(const Key&) const { return false; }
    virtual void receive(const Key& key);
    virtual void arrive() {}
    [[nodiscard]] virtual bool isTabStop() const { return true; }
    [[nodiscard]] virtual bool holdsCursor() const { return false; }
    [[nodiscard]] virtual bool hasAccessKey(QChar) const { return false; }
    virtual void useAccessKey(QChar) {}

private:
    friend class Cursor;

    static void run(const std::vector<Action>& actions);

    Screen& owner_;
    QWidget& widget_;
    std::vector<Action> entered_;
    std::vector<Action> left_;
    std::vector<Action> changed_;
    std::vector<KeyHandler> keyHandlers_;
    std::function<Verdict()> check_;
    bool strict_ = false;
    bool keepsSuspension_ = false;
};

/// A handler that uses up one key.
[[nodiscard]] KeyHandler keyHandler(Qt::Key key, Action action);

} // namespace quorvane::forms
