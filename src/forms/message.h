#pragma once

#include <QString>
#include <QStringList>

namespace quorvane::forms {

class Desk;

enum class Icon { None, Information, Question, Warning, Stop };
enum class Answer { Yes, No };

/// What raised a message, which decides what becomes of the keys that the clerk typed ahead of it.
enum class Raiser {
    Command, ///< The clerk's own command asks or says it: the keys typed ahead answer it and go on.
    Refusal, ///< A check refuses or doubts a value, or the work was refused or failed: the keys typed ahead were meant
             ///< for boxes or a record that have not come, and are dropped with a beep, as when a box keeps the cursor.
};

struct Message {
    QString title;
    QString text; ///< Lines are separated by "\n".
    Icon icon = Icon::None;
    QStringList buttons{"&Aceptar"};
    int byDefault = 0;
    Raiser raiser = Raiser::Command;
};

/// Shows a message box named `mensaje` and returns the index of the button pressed. Esc presses the last one.
int choose(Desk& desk, const Message& message);

void tell(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Information,
          Raiser raiser = Raiser::Command);

/// Asks with the buttons "Sí" and "No"; true for "Sí".
[[nodiscard]] bool ask(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Question,
                       Answer byDefault = Answer::Yes, Raiser raiser = Raiser::Command);

} // namespace quorvane::forms
