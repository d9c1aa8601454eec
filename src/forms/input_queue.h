#pragma once

#include "forms/hold.h"
#include "forms/input_clock.h"
#include "forms/key.h"
#include "forms/witness.h"

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace quorvane::forms {

/// A press, a release or a real movement of the pointer.
struct Pointing {
    QEvent::Type type;
    QPointer<QWindow> window;
    QPointF position; ///< Within the window.
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

using Input = std::variant<Key, Pointing>;

/// Takes every key and click away from Qt and keeps them in the order in which the clerk made them.
///
/// A clerk types ahead of the screen. Left to Qt, those keys would go to whichever widget had the focus when they
/// arrived, shortcuts and accents would overtake them, and some would reach a box that is in the middle of its check.
class InputQueue final : public QObject {
public:
    InputQueue();

    [[nodiscard]] bool empty() const { return inputs_.empty(); }
    /// Whether the first key after a rest waits a moment for the next one, which tells whether the rest was true.
    [[nodiscard]] bool judging() const { return hold_.judging(); }
    [[nodiscard]] std::optional<Input> take();

    /// Removes the first waiting input that matches, out of turn.
    bool pluck(const std::function<bool(const Input&)>& matches);

    /// Drops every waiting key and click, and an accent that waits for its letter. The release of a button stays, so
    /// that nothing is left pressed; it clicks nothing without its press.
    void discard();

    /// From now on every key and click that comes is dropped as it comes, each with a beep, until the keyboard has been
    /// still for `stillness`: a clerk keying heads-down is never ahead of the program, and the keys of the moment
    /// before the beep was heard would land in the wrong boxes. Any key or button, pressed or let go, keeps the hold;
    /// a key held down beeps once, and a button is let go as ever. The first key after the rest counts, unless keys
    /// come with it closer together than a hand types them: those were typed while the machine stood still, and the
    /// hold goes on from the last of them (`Hold`). The rest is measured by when each key or click was made, however
    /// late the program reads it.
    void holdUntilStill();

    /// What the program has to show of the last refusal is sent to the display server: once the server has shown it,
    /// the keyboard's rest is counted from then at the earliest (`Hold`). Called whenever the program has painted.
    void askWhenShown();

    /// Who tells when the display server had shown a refusal: the server the program shows its windows on, unless a
    /// test keeps a witness of its own. With none, the rest is counted from the last key.
    void setWitness(std::unique_ptr<Witness> witness) { witness_ = std::move(witness); }

    /// Where the program's time comes from: the monotonic clock, unless a test keeps a clock of its own.
    void setClock(Clock clock) { clock_.setClock(std::move(clock)); }

    /// Hands a taken input to Qt for its ordinary effect.
    static void release(const Key& key, QObject& receiver);
    void releaseToPopup(const Key& key, QWidget& popup);
    void release(const Pointing& pointing);

private:
    /// An input that waits for the hold's judgement, with the window that it came to.
    struct Waiting {
        std::unique_ptr<QEvent> event;
        QPointer<QWindow> window;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void weigh(QWindow& window, const QEvent& event);
    void judged(Hold::Verdict verdict);
    void quiet();
    void admit(QWindow* window, const QEvent& event);
    void drop(QWindow* window, const QEvent& event);
    bool heldDown(const QKeyEvent& event);
    void addKey(const QKeyEvent& event);
    void addPointing(QWindow& window, const QMouseEvent& event);

    std::deque<Input> inputs_;
    int deadKey_ = 0;       ///< The accent that waits for its letter.
    quint64 pressedAt_ = 0; ///< The display server's stamp on the last press that was not held down.
    QPointF lastPointer_;
    bool releasing_ = false;
    InputClock clock_;
    Hold hold_;
    /// The first press after a rest, and all that came after it, until the hold judges them.
    std::vector<Waiting> waiting_;
    QTimer quiet_;
    std::chrono::steady_clock::time_point waitedSince_;
    std::unique_ptr<Witness> witness_ = displayWitness();
    /// The refusals so far, and the one of them that the witness has last been asked about: only the answer about the
    /// latest shows it.
    unsigned long refusals_ = 0;
    unsigned long asked_ = 0;
};

} // namespace quorvane::forms
