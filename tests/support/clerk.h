#pragma once

#include "forms/desk.h"
#include "forms/screen.h"
#include "support/fiber.h"

namespace quorvane::tests {

/// Works the screens as a clerk would, with real key and mouse events posted to a main window of 1024x749: maximized on
/// the smallest display that offices have, 1024x768, below a title bar of 19 pixels.
///
/// The desk runs on a fiber, and each call here returns once the program is waiting for the next key. So a test reads
/// from top to bottom even while a handler is blocked in a question:
///
///     clerk.keys("12345{Enter}{Alt+G}");
///     EXPECT_EQ(clerk.message(), "Seguro de Grabar");
///     clerk.keys("{Alt+N}");
///
/// After a refusal, keys count again only once the clerk has rested: the clerk's clock stands still between calls, so a
/// test that types on after a refusal says so with rest(). Each key and click carries that clock's time as the display
/// server would stamp it, on a clock of the server's own that begins again, as it does every 49 days, half a minute
/// into the test.
///
/// Declare the clerk after whatever its screens refer to: they close when it is destroyed.
class Clerk {
public:
    enum class MainWindow { Shown, Hidden };

    explicit Clerk(MainWindow window = MainWindow::Shown);
    ~Clerk();

    /// Runs program code that may open screens or ask questions, as a menu entry would.
    void start(forms::Action action);

    /// Opens `Kind(desk, arguments...)`.
    template <class Kind, class... Arguments>
    void open(Arguments&&... arguments) {
        start([&] { desk.open(std::make_unique<Kind>(desk, std::forward<Arguments>(arguments)...)); });
    }

    /// Types the text, all of it ahead of the screen, in one instant unless the clerk has just rested. Braces name
    /// other keys: {Enter} {Tab} {Esc} {Up} {F2} {Alt+G} {Shift+Tab} {Backspace} {PgDown}; "\n" is Enter too.
    void keys(const QString& text);

    /// Types the text at a steady pace while the program is busy, so that it reads every key at once when it goes on;
    /// each key carries the time when it was typed.
    void keysWhileBusy(const QString& text, std::chrono::milliseconds pace);

    /// Keeps the keyboard still for a while: by default, as long as a clerk does who has heard a refusal's beep, which
    /// ends its hold. What keys() types next comes at a hand's pace, as the keys of a clerk who has looked up do: the
    /// hold takes keys closer together than a hand types them for a burst after a frozen machine, and goes on.
    void rest(std::chrono::milliseconds time = forms::stillness) {
        now_ += time;
        rested_ = true;
    }

    /// What the display server's clock shows now, as it stamps the clerk's keys and clicks.
    [[nodiscard]] quint64 stamp() const;

    /// The pointer, on the middle of a widget or on a point of it.
    void click(const QString& name, std::optional<QPoint> at = {});
    void hover(const QString& name, std::optional<QPoint> at = {});
    void clickTab(int page);

    /// The name of the screen on top; empty when none is open.
    [[nodiscard]] QString screen() const;

    /// The name of the control that has the cursor.
    [[nodiscard]] QString cursor() const;

    /// The text and the title of the message box on top; empty when there is none.
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString messageTitle() const;

    /// Reads the message box on top, which takes a rest, presses its default button, and returns its text.
    QString dismiss();

    /// What the validation panel of the screen on top says, its lines separated by "\n"; empty while it is hidden.
    [[nodiscard]] QString validation() const;

    /// What a box, label, button, list or memo shows.
    [[nodiscard]] QString text(const QString& name) const;
    [[nodiscard]] bool shows(const QString& name) const { return find(name).isVisible(); }
    [[nodiscard]] bool enabled(const QString& name) const { return find(name).isEnabled(); }

    /// A widget of any open screen. "Cont1/Text2" is the Text2 within Cont1. One that is not there fails the test.
    template <class Kind = QWidget>
    [[nodiscard]] Kind& find(const QString& name) const {
        return dynamic_cast<Kind&>(widget(name));
    }

    /// What of the screen on top a clerk cannot see whole: the screen itself where it leaves none of the main window's
    /// background round it without filling it, each widget that lies past the main window's room or past
    /// the part that holds it, or that has less room than it needs, by its name and why. Empty when all of it is whole.
    [[nodiscard]] QStringList clipped() const;
    void screenshot(const QString& file);

    forms::Desk desk;

private:
    [[nodiscard]] QWidget& widget(const QString& name) const;
    void point(const QWidget& widget, std::optional<QPoint> at, std::initializer_list<QEvent::Type> events);
    void type(const QString& text, std::chrono::milliseconds pace);

    std::chrono::steady_clock::time_point now_;
    bool rested_ = false;
    Fiber fiber_{[this] { desk.serve(); }};
};

} // namespace quorvane::tests
