#pragma once

#include <QString>
#include <QStringList>

namespace quorvane::forms {

class Desk;

enum class Icon { None, Information, Question, Warning, Stop };
enum class Answer { Yes, No };

struct Message {
    QString title;
    QString text; ///< Lines are separated by "\n".
    Icon icon = Icon::None;
    QStringList buttons{"&Aceptar"};
    int byDefault = 0;
};

/// Shows a message box named `mensaje` and returns the index of the button pressed. Esc presses the last one.
int choose(Desk& desk, const Message& message);

void tell(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Information);

/// Asks with the buttons "Sí" and "No"; true for "Sí".
[[nodiscard]] bool ask(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Question,
                       Answer byDefault = Answer::Yes);

} // namespace quorvane::forms
