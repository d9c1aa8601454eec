#include "forms/input_queue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <array>

namespace quorvane::forms {
namespace {

/// Qt takes two very quick presses of one key for a held key. No keyboard starts repeating in fewer milliseconds.
constexpr std::chrono::milliseconds shortestHold{240};

struct Accent {
    int deadKey;
    char16_t combining;
    char16_t alone;
};

constexpr std::array accents{
    Accent{Qt::Key_Dead_Acute, u'\u0301', u'´'},     Accent{Qt::Key_Dead_Grave, u'\u0300', u'`'},
    Accent{Qt::Key_Dead_Diaeresis, u'\u0308', u'¨'}, Accent{Qt::Key_Dead_Circumflex, u'\u0302', u'^'},
    Accent{Qt::Key_Dead_Tilde, u'\u0303', u'~'},     Accent{Qt::Key_Dead_Cedilla, u'\u0327', u'¸'},
};

const Accent* accentOf(int key) {
    const auto* found = std::ranges::find(accents, key, &Accent::deadKey);
    return found == accents.end() ? nullptr : found;
}

/// A character that takes no such accent is kept as it was typed.
QString composed(const Accent& accent, const QString& typed) {
    if (typed.isEmpty())
        return typed;
    if (typed == " ")
        return QChar(accent.alone);
    const QString joined = (typed + QChar(accent.combining)).normalized(QString::NormalizationForm_C);
    return joined.size() == 1 ? joined : typed;
}

bool isModifier(int key) {
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr || key == Qt::Key_Mode_switch;
}

} // namespace

InputQueue::InputQueue() {
    qApp->installEventFilter(this);
}

std::optional<Input> InputQueue::take() {
    if (inputs_.empty())
        return std::nullopt;
    Input first = std::move(inputs_.front());
    inputs_.pop_front();
    return first;
}

bool InputQueue::pluck(const std::function<bool(const Input&)>& matches) {
    const auto found = std::ranges::find_if(inputs_, matches);
    if (found == inputs_.end())
        return false;
    inputs_.erase(found);
    return true;
}

void InputQueue::discard() {
    std::erase_if(inputs_, [](const Input& input) {
        const auto* pointing = std::get_if<Pointing>(&input);
        return !pointing || pointing->type != QEvent::MouseButtonRelease;
    });
    deadKey_ = 0;
}

void InputQueue::release(const Key& key, QObject& receiver) {
    const QPointer alive(&receiver);
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key.code, key.modifiers, key.text);
        if (alive)
            QCoreApplication::sendEvent(alive, &event);
    }
}

void InputQueue::releaseToPopup(const Key& key, QWidget& popup) {
    const QScopedValueRollback releasing(releasing_, true);
    QWidget& receiver = popup.focusWidget() ? *popup.focusWidget() : popup;
    // A drop-down list acts on Enter and Esc when Qt first offers them as shortcuts.
    QKeyEvent offer(QEvent::ShortcutOverride, key.code, key.modifiers, key.text);
    if (key.is(Qt::Key_Return) || key.is(Qt::Key_Escape))
        QCoreApplication::sendEvent(&receiver, &offer);
    if (popup.isVisible())
        release(key, receiver);
}

void InputQueue::release(const Pointing& pointing) {
    if (!pointing.window)
        return;
    const QScopedValueRollback releasing(releasing_, true);
    QMouseEvent event(pointing.type, pointing.position, pointing.window->mapToGlobal(pointing.position),
                      pointing.button, pointing.buttons, pointing.modifiers);
    QCoreApplication::sendEvent(pointing.window, &event);
}

void InputQueue::holdUntilStill() {
    holding_ = true;
    stirred_ = clock_.now();
}

/// Whether a hold drops the input. A key or a button, pressed or let go, stirs; the motion of the pointer does not,
/// since a hand resting on the mouse is still, nor does it tell the time: the display server stamps every key and
/// button, but Qt makes some motion of its own, stamped on a clock of its own.
bool InputQueue::heldBack(const QEvent& event) {
    static constexpr std::array stirs{QEvent::KeyPress, QEvent::KeyRelease, QEvent::MouseButtonPress,
                                      QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick};
    if (std::ranges::find(stirs, event.type()) == stirs.end())
        return false;
    // Read while nothing is held too, so that the clock knows how it stands when a refusal comes.
    const auto made = clock_.made(static_cast<const QInputEvent&>(event));
    if (!holding_)
        return false;
    if (made - stirred_ >= stillness) {
        holding_ = false;
        return false;
    }
    // A key typed before the refusal may still be read after it; the rest is counted from the latest.
    stirred_ = std::max(stirred_, made);
    deadKey_ = 0;
    switch (event.type()) {
    case QEvent::KeyPress:
        if (const auto& key = static_cast<const QKeyEvent&>(event);
            !isModifier(key.key()) && !accentOf(key.key()) && !heldDown(key))
            QApplication::beep();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        QApplication::beep();
        return true;
    default:
        // The release of a key goes nowhere in any case; a button's release is let go, so that nothing stays pressed.
        return event.type() != QEvent::MouseButtonRelease;
    }
}

/// Whether the press repeats a key that is being held down.
bool InputQueue::heldDown(const QKeyEvent& event) {
    const bool repeated = event.isAutoRepeat() && between(pressedAt_, event.timestamp()) >= shortestHold;
    if (!repeated)
        pressedAt_ = event.timestamp();
    return repeated;
}

bool InputQueue::eventFilter(QObject* watched, QEvent* event) {
    if (releasing_)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!watched->isWindowType())
        return false;
    if (heldBack(*event))
        return true;

    switch (event->type()) {
    case QEvent::KeyPress:
        addKey(static_cast<const QKeyEvent&>(*event));
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        addPointing(static_cast<QWindow&>(*watched), static_cast<const QMouseEvent&>(*event));
        return true;
    default:
        return false;
    }
}

void InputQueue::addKey(const QKeyEvent& event) {
    if (isModifier(event.key()))
        return;
    if (accentOf(event.key())) {
        deadKey_ = event.key();
        return;
    }
    Key key{.code = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key(),
            .modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
            .text = event.text(),
            .repeated = heldDown(event)};
    if (const Accent* accent = accentOf(std::exchange(deadKey_, 0)))
        key.text = composed(*accent, key.text);
    inputs_.emplace_back(std::move(key));
}

void InputQueue::addPointing(QWindow& window, const QMouseEvent& event) {
    // A window that opens under a resting pointer also reports a movement, which is no gesture of the clerk's.
    const bool moved = std::exchange(lastPointer_, event.globalPosition()) != event.globalPosition();
    if (event.type() == QEvent::MouseMove && !moved)
        return;
    // The middle button would paste into a box past its mask, and Ctrl would unmark a grid's current row.
    if (event.type() == QEvent::MouseMove || event.button() == Qt::LeftButton)
        inputs_.emplace_back(Pointing{event.type(), &window, event.position(), event.button(),
                                      event.buttons() & Qt::LeftButton, event.modifiers() & Qt::ShiftModifier});
}

} // namespace quorvane::forms
