/*
 * Builds each message as a screen of its own, runs it on the desk and reads which button closed
 * it. The four public helpers differ in raiser and in buttons, and all of them end in choose. A
 * refusal is reported to the desk before its box is built, while a command's message skips that
 * step.
 */
#include "forms/message.h"

#include "forms/button.h"
#include "forms/desk.h"
#include "forms/screen.h"
#include "forms/theme.h"

#include <QLabel>

namespace quorvane::forms {
namespace {

constexpr int widestText = 520;

QLabel& messageText(const QString& text) {
    QLabel& words = label(text);
    words.setObjectName("texto");
    words.setTextFormat(Qt::PlainText);
    // Measured before wrapping is set, because wrapping changes the size hint. A text 700 wide
    // wraps and gets a minimum of 520, one of 300 keeps 300, and one of 100 gets 220.
    const int width = words.sizeHint().width();
    words.setWordWrap(width > widestText);
    words.setMinimumWidth(std::clamp(width, 220, widestText));
    return words;
}

class MessageBox final : public Screen {
public:
    // The choice starts at the last button, so closing with Esc, which presses nothing, returns
    // that index. With no buttons it would be -1.
    MessageBox(Desk& desk, const Message& message)
        : Screen(desk, {.name = "mensaje", .title = message.title, .escapeCloses = true}),
          chosen_(static_cast<int>(message.buttons.size()) - 1) {
        std::vector<Item> bar;
        Button* byDefault = nullptr;
        for (int i = 0; i < message.buttons.size(); ++i) {
            // The button is named after its caption without the mark: "&No" gives "No".
            auto& button = add<Button>(QString(message.buttons[i]).remove('&'), {message.buttons[i]});
            // The index is captured by value, since the loop has moved on by the time the button
            // is pressed.
            button.onPressed([this, i] {
                chosen_ = i;
                close();
            });
            bar.emplace_back(button);
            // When byDefault matches no index, the constructor does not place the cursor.
            if (i == message.byDefault)
                byDefault = &button;
        }
        setContent(column({row({iconLabel(message.icon), grow(messageText(message.text))}), gap(), buttons(bar)}));
        // Only a control that has its place in the layout can take the cursor.
        if (byDefault)
            cursor().place(*byDefault);
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    int chosen_;
};

} // namespace

int choose(Desk& desk, const Message& message) {
    if (message.raiser == Raiser::Refusal)
        desk.refuse();
    MessageBox box(desk, message);
    desk.run(box);
    return box.chosen();
}

namespace {

void say(Desk& desk, const QString& title, const QString& text, Icon icon, Raiser raiser) {
    choose(desk, {.title = title, .text = text, .icon = icon, .raiser = raiser});
}

// "Sí" is button 0 and "No" is the last, so Esc means no even when the default answer is yes.
// Changing the order of the buttons would change both the test and the default.
bool yes(Desk& desk, const QString& title, const QString& text, Icon icon, Answer byDefault, Raiser raiser) {
    return choose(desk, {title, text, icon, {"&Sí", "&No"}, byDefault == Answer::Yes ? 0 : 1, raiser}) == 0;
}

} // namespace

void tell(Desk& desk, const QString& title, const QString& text, Icon icon) {
    say(desk, title, text, icon, Raiser::Refusal);
}

bool ask(Desk& desk, const QString& title, const QString& text, Icon icon, Answer byDefault) {
    return yes(desk, title, text, icon, byDefault, Raiser::Refusal);
}

void tellDone(Desk& desk, const QString& title, const QString& text, Icon icon) {
    say(desk, title, text, icon, Raiser::Command);
}

bool confirm(Desk& desk, const QString& title, const QString& text, Icon icon, Answer byDefault) {
    return yes(desk, title, text, icon, byDefault, Raiser::Command);
}

} // namespace quorvane::forms
