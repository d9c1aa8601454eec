/*
 * Shows a bar, a text and a cancel button for long work that calls in from its own loop: step()
 * invalidates the timer to force a paint, and advance() otherwise paints at most once in 50 ms.
 */
#include "forms/progress.h"

#include "forms/desk.h"

#include <QProgressBar>
#include <QPushButton>

namespace quorvane::forms {

Progress::Progress(Desk& desk, const QString& title)
    : Screen(desk, {.name = "progreso", .title = title, .closeBox = false}), bar_(new QProgressBar),
      cancel_(new QPushButton("Cancelar (Esc)")) {
    bar_->setMinimumWidth(380);
    bar_->setValue(0);
    cancel_->setFocusPolicy(Qt::NoFocus);
    setContent(column({text_, *bar_, buttons({*cancel_})}));
    desk.push(*this, true);
    step({});
}

void Progress::step(const QString& text, bool cancellable) {
    text_.setText(text);
    cancel_->setEnabled(cancellable);
    sincePainted_.invalidate();
    advance(0, 1);
}

bool Progress::advance(qint64 done, qint64 total) {
    constexpr int millisecondsBetweenPaints = 50;
    if (!sincePainted_.isValid() || sincePainted_.hasExpired(millisecondsBetweenPaints)) {
        bar_->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
        // breathe() stands to the left of the || so that it still runs once cancelled_ is set.
        cancelled_ = desk().breathe(cancel_->isEnabled() ? cancel_ : nullptr) || cancelled_;
        sincePainted_.start();
    }
    // While a step cannot be cancelled, an earlier cancel is ignored but remembered.
    return !(cancelled_ && cancel_->isEnabled());
}

} // namespace quorvane::forms
