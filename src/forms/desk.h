#pragma once

#include "forms/control.h"
#include "forms/input_queue.h"

#include <QPixmap>
#include <QWidget>

#include <chrono>
#include <memory>

class QMenuBar;

namespace quorvane::forms {

class Screen;

/// The main window, and the stack of screens that stand on it.
///
/// Screens and message boxes are children of this window, not windows of the system: keys are lost while a window
/// manager passes the focus from one window to another. The desk takes one input at a time from the queue, hands it
/// to the screen on top and runs all that follows from it before it takes the next. A handler that opens a modal
/// screen waits in run(), which goes on serving the queue. While the desk is not in view, a screen is a window of its
/// own, and hosts the messages that it shows.
class Desk : public QWidget {
public:
    Desk();
    ~Desk() override;

    /// Puts a screen on top and returns at once. The desk disposes of it when it closes.
    void open(std::unique_ptr<Screen> screen);

    /// Brings an open modeless screen to the top; false when none has that name.
    bool raiseScreen(const QString& name);

    /// Shows a screen modally and returns when it has closed.
    void run(Screen& screen);

    /// Serves the clerk until quit(), then closes every screen.
    void serve();

    /// Ends serve() and every run(); questions still open count as refused.
    void quit() { quitting_ = true; }

    /// Runs the action inside the error boundary before the next input, unless its owner is gone by then.
    void soon(QObject& owner, Action action);

    /// The one error boundary: what the action throws is shown in a message, and all else stays as it was.
    bool guard(const Action& action);

    /// A check has refused or doubted a value, or the work has been refused or failed. What the clerk typed ahead of it
    /// was meant for boxes or a record that have not come, and would land in the wrong ones: it is dropped, with one
    /// beep. So is every key and click that comes, each with a beep of its own, until the keyboard has been still for
    /// `stillness`; a question that the refusal raises is answered only after that rest. The first key after it counts.
    void refuse();

    /// Refuses, and says why in a note that goes away at the next key or click.
    void flash(const QString& text);

    /// How many refusals there have been, so that one that follows another in the same check does not beep again.
    [[nodiscard]] unsigned long refusals() const { return refusals_; }

    /// Repaints during long work. True when the clerk has pressed Esc or clicked the given button, or is closing the
    /// program; every other key goes on waiting its turn.
    bool breathe(const QWidget* cancelButton = nullptr);

    /// Leaves what is shown in view for a while. A key ends the wait early, and is used up by it.
    void pause(std::chrono::milliseconds time);

    [[nodiscard]] Screen* top() const { return stack_.empty() ? nullptr : stack_.back().screen; }
    [[nodiscard]] QMenuBar& menuBar() const { return *menuBar_; }
    void setWallpaper(const QPixmap& picture);

    /// Replaces the wait for the next input, for a caller that makes the input itself. While the first key after a rest
    /// waits for the hold's judgement, the desk waits as ever: the judgement comes without the caller.
    void setWait(Action wait) { wait_ = std::move(wait); }

    /// Replaces the clock by which the keyboard's rest after a refusal is timed, for a caller that keeps the time. The
    /// keys and clicks that such a caller posts carry stamps that run with its clock, as a display server's run with
    /// the monotonic one.
    void setClock(Clock clock) { queue_.setClock(std::move(clock)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Screen;
    friend class Progress;

    struct Layer {
        Screen* screen;
        QPointer<QWidget> shade; ///< Covers what lies under a modal screen.
    };

    struct Task {
        QPointer<QObject> owner;
        Action action;
    };

    void push(Screen& screen, bool modal);
    void forget(Screen& screen);
    void bringToTop(Screen& screen);
    void markTop();
    [[nodiscard]] QWidget* host();
    [[nodiscard]] bool isModal() const { return !stack_.empty() && stack_.back().shade; }

    void serveUntil(const std::function<bool()>& done);
    void serveOne();
    void disposeOfClosed();
    void deliver(const Key& key);
    void deliver(const Pointing& pointing);
    [[nodiscard]] QWidget* openList() const;
    void openMenu(QChar letter);

    InputQueue queue_;
    std::deque<Task> tasks_;
    std::vector<Layer> stack_;
    std::vector<std::unique_ptr<Screen>> owned_;
    QMenuBar* menuBar_;
    QWidget* workspace_;
    QPointer<QWidget> flash_;
    QPixmap wallpaper_;
    Action wait_;
    int depth_ = 0;            ///< How many handlers are waiting in run().
    unsigned long served_ = 0; ///< Inputs taken so far.
    unsigned long refusals_ = 0;
    bool quitting_ = false;
};

} // namespace quorvane::forms
