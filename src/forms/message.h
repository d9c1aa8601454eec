#pragma once

#include <QString>
#include <QStringList>

namespace quorvane::forms {

class Desk;

enum class Icon { None, Information, Question, Warning, Stop };
enum class Answer { Yes, No };

/// What raised a message, which decides what becomes of the keys that the clerk typed ahead of it.
///
/// A refusal is the default: a message is one unless it is declared a command's own. Keys that a refusal drops cost the
/// clerk a second and a retyping; keys that answer a message meant to stop them go into another person's record.
enum class Raiser {
    Refusal, ///< What the clerk asked for was not done, found or allowed, a check refuses or doubts a value, or the
             ///< work failed: the keys typed ahead were meant for boxes or a record that have not come, and are dropped
             ///< with a beep, as when a box keeps the cursor; so are those that come until the clerk has rested.
    Command, ///< The clerk's own command asks whether to go on ("Seguro de Grabar") or says that it is done ("Registro
             ///< … Grabado"): the keys typed ahead answer it and go on.
};

struct Message {
    QString title;
    QString text; ///< Lines are separated by "\n".
    Icon icon = Icon::None;
    QStringList buttons{"&Aceptar"};
    int byDefault = 0;
    Raiser raiser = Raiser::Refusal;
};

/// Shows a message box named `mensaje` and returns the index of the button pressed. Esc presses the last one.
int choose(Desk& desk, const Message& message);

/// Says that what the clerk asked for was not done, found or allowed, or why a value is refused: a refusal.
void tell(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Information);

/// Asks with the buttons "Sí" and "No", about a doubt that stops the work; true for "Sí". A refusal: it is answered
/// only after the clerk has rested.
[[nodiscard]] bool ask(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Question,
                       Answer byDefault = Answer::Yes);

/// The clerk's own command says that it is done. The keys typed ahead of it go on: the first of them puts it away.
void tellDone(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Information);

/// The clerk's own command asks whether to go on, as "Seguro de Grabar" does; true for "Sí". The keys typed ahead of it
/// answer it.
[[nodiscard]] bool confirm(Desk& desk, const QString& title, const QString& text, Icon icon = Icon::Question,
                           Answer byDefault = Answer::Yes);

} // namespace quorvane::forms
