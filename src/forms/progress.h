#pragma once

#include "forms/screen.h"

#include <QElapsedTimer>

class QProgressBar;
class QPushButton;

namespace quorvane::forms {

/// Shows how far long work has got, for as long as it lives. Keys typed meanwhile wait for the screen that follows.
class Progress : public Screen {
public:
    Progress(Desk& desk, const QString& title);

    /// Names the step under way, and says whether it can be given up with Esc or "Cancelar".
    void step(const QString& text, bool cancellable = false);

    /// Keeps the window painted; cheap enough to call for every row. False once the clerk has cancelled.
    bool advance(qint64 done, qint64 total);

private:
    QLabel& text_ = label({}, "texto");
    QProgressBar* bar_;
    QPushButton* cancel_;
    QElapsedTimer sincePainted_;
    bool cancelled_ = false;
};

} // namespace quorvane::forms
