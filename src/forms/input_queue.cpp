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

/// How long the first press after a rest waits for the next one before it counts. The rest of a burst is read with its
/// first key or a moment after; a few hundredths of a second is beyond anyone's notice.
constexpr std::chrono::milliseconds nextPressWait{25};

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
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, [this] { quiet(); });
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
    if (judging()) {
        // What waits for the hold's judgement was typed ahead too; the hold begins again from now.
        quiet_.stop();
        for (const auto& [event, window] : std::exchange(waiting_, {}))
            if (event->type() == QEvent::MouseButtonRelease)
                admit(window, *event);
        hold_.begin(clock_.now());
    }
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
    ++refusals_;
    hold_.begin(clock_.now(), witness_ != nullptr);
}

void InputQueue::askWhenShown() {
    if (!witness_ || asked_ == refusals_ || !hold_.unseen())
        return;
    asked_ = refusals_;
    witness_->ask([this, refusal = refusals_](std::optional<quint64> stamp) {
        if (refusal == refusals_ && hold_.unseen())
            hold_.shown(stamp ? clock_.at(*stamp) : clock_.now());
    });
}

/// Everything that the queue takes passes here. A key or a button, pressed or let go, stirs; the motion of the pointer
/// does not, since a hand resting on the mouse is still, nor does it tell the time: the display server stamps every
/// key and button, but Qt makes some motion of its own, stamped on a clock of its own.
void InputQueue::weigh(QWindow& window, const QEvent& event) {
    const auto type = event.type();
    const bool press =
        type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool stirs = press || type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease;
    const auto wait = [&] { waiting_.push_back({std::unique_ptr<QEvent>(event.clone()), &window}); };
    if (!stirs) {
        // In its order: what follows a press that waits is let through or dropped with it.
        if (judging())
            wait();
        else
            admit(&window, event);
        return;
    }
    // Read while nothing is held too, so that the clock knows how it stands when a refusal comes.
    const auto made = clock_.made(static_cast<const QInputEvent&>(event));
    if (judging()) {
        wait();
        judged(press ? hold_.press(made) : hold_.release(made));
        return;
    }
    if (!hold_.on()) {
        admit(&window, event);
        return;
    }
    if ((press ? hold_.press(made) : hold_.release(made)) == Hold::Verdict::Held) {
        drop(&window, event);
        return;
    }
    // The first press after a rest.
    wait();
    waitedSince_ = clock_.now();
    quiet_.start(nextPressWait);
}

/// Lets through, or drops, the press that waited and what followed it, once the next press has judged them.
void InputQueue::judged(Hold::Verdict verdict) {
    if (verdict == Hold::Verdict::Waits)
        return;
    quiet_.stop();
    for (const auto& [event, window] : std::exchange(waiting_, {})) {
        if (verdict == Hold::Verdict::Rested)
            admit(window, *event);
        else
            drop(window, *event);
    }
}

/// Nothing was pressed for a moment after a press that waits.
void InputQueue::quiet() {
    // A program held up meanwhile, by a busy machine, may not yet have read the rest of a burst that came: it waits
    // once more, awake.
    if (const auto now = clock_.now(); now - waitedSince_ > 2 * nextPressWait) {
        waitedSince_ = now;
        quiet_.start(nextPressWait);
        return;
    }
    hold_.quiet();
    judged(Hold::Verdict::Rested);
}

/// Takes the input as it comes when nothing holds it.
void InputQueue::admit(QWindow* window, const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
        addKey(static_cast<const QKeyEvent&>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (window)
            addPointing(*window, static_cast<const QMouseEvent&>(event));
        break;
    default:
        break;
    }
}

/// Drops an input that a hold holds, each press with a beep. A button's release is let go, so that nothing stays
/// pressed, and a moving pointer reaches the screen.
void InputQueue::drop(QWindow* window, const QEvent& event) {
    deadKey_ = 0;
    switch (event.type()) {
    case QEvent::KeyPress:
        if (const auto& key = static_cast<const QKeyEvent&>(event);
            !isModifier(key.key()) && !accentOf(key.key()) && !heldDown(key))
            QApplication::beep();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        QApplication::beep();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        admit(window, event);
        break;
    default:
        break;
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
    static constexpr std::array taken{QEvent::KeyPress,           QEvent::KeyRelease,          QEvent::MouseButtonPress,
                                      QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove};
    if (releasing_)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!watched->isWindowType() || std::ranges::find(taken, event->type()) == taken.end())
        return false;
    weigh(static_cast<QWindow&>(*watched), *event);
    return true;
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
