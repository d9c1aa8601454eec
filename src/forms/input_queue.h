#pragma once

#include "forms/key.h"

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <functional>
#include <optional>
#include <variant>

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
    [[nodiscard]] std::optional<Input> take();

    /// Removes the first waiting input that matches, out of turn.
    bool pluck(const std::function<bool(const Input&)>& matches);

    /// Drops every waiting key and click, and an accent that waits for its letter. The release of a button stays, so
    /// that nothing is left pressed; it clicks nothing without its press.
    void discard();

    /// Hands a taken input to Qt for its ordinary effect.
    static void release(const Key& key, QObject& receiver);
    void releaseToPopup(const Key& key, QWidget& popup);
    void release(const Pointing& pointing);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addKey(const QKeyEvent& event);
    void addPointing(QWindow& window, const QMouseEvent& event);

    std::deque<Input> inputs_;
    int deadKey_ = 0; ///< The accent that waits for its letter.
    quint64 pressedAt_ = 0;
    QPointF lastPointer_;
    bool releasing_ = false;
};

} // namespace quorvane::forms
