/*
 * Tests the desk through the simulated clerk, and below it the queue that collects keys and
 * clicks. The queue tests post Qt events to a bare window and replace the queue's clock, so that
 * times in milliseconds can be set exactly. Their main subject is the hold after a refusal: input
 * is dropped until 1000 ms pass without a stir, measured by the stamps of the display server where
 * there are any. A sequence of steps is played by counted(), which returns the letters that got
 * through. The queue may keep the first key after a rest back until the next one shows whether it
 * belonged to a burst, so judged() has to run before keys are taken.
 */
#include "forms/pickers.h"
#include "forms/registry.h"
#include "forms/sample_screen.h"
#include "support/clerk.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace quorvane::tests {
namespace {

class Choices final : public Screen {
public:
    Choices(Desk& desk, const QString& name) : Screen(desk, {.name = name, .title = name, .modal = false}) {
        list.setEntries({{"01", "ALTA"}, {"02", "BAJA"}, {"03", "MEDIA"}});
        // Index 1 is hidden so that the keyboard test can show that the arrow keys pass over it.
        level.option(1).hide();
        setContent(column({list, level, year, tick}));
        // By now the default member initializers have built the controls, and the counter below
        // has been set to 0.
        for (Control* control : std::initializer_list<Control*>{&list, &level, &year, &tick})
            control->onChanged([this] { ++changes; });
    }

    List& list = add<List>("lista");
    OptionGroup& level = add<OptionGroup>("nivel", {{"&Uno", "Dos", "Tres"}});
    Spinner& year = add<Spinner>("año", {.minimum = 1990, .maximum = 2030, .value = 2000});
    Tick& tick = add<Tick>("marca", {"&Marca"});
    int changes = 0;
};

TEST(Desk, ListsOptionsSpinnersAndTicksWorkByKeyboard) {
    Clerk clerk;
    clerk.open<Choices>("a");
    auto& screen = dynamic_cast<Choices&>(*clerk.desk.top());
    // The list is left at its second entry. One Down in the options gives index 2, since 1 is
    // hidden, and Up raises the typed 2024 to 2025.
    clerk.keys("{Down}{Space}{Down}\n\n{Down}\n2024{Up}\n{Space}");
    EXPECT_EQ(screen.list.chosen().code, "02");
    EXPECT_EQ(screen.level.chosen(), 2);
    EXPECT_EQ(screen.year.value(), 2025);
    EXPECT_TRUE(screen.tick.isChecked());
    clerk.keys("{Alt+U}");
    EXPECT_EQ(screen.level.chosen(), 0);

    // Takes the count and resets it in one go, so that changes made by code are counted apart.
    // They must add nothing, because the handlers are meant for what the clerk does.
    const int byTheClerk = std::exchange(screen.changes, 0);
    clerk.start([&] {
        screen.list.choose("03");
        screen.level.choose(2);
        screen.year.setValue(1999);
        screen.tick.setChecked(false);
    });
    EXPECT_EQ(byTheClerk, 7);
    EXPECT_EQ(screen.changes, 0);
}

TEST(Desk, MenusOpenOverModelessScreensButNotUnderAModalOne) {
    QStringList saved;
    // The menu actions refer to the registry, and its screens to the list above, so both are
    // declared before the clerk and outlive its desk.
    Registry registry;
    Clerk clerk;
    registry.add("a", [](Desk& desk) { return std::make_unique<Choices>(desk, "a"); });
    registry.add("b", [](Desk& desk) { return std::make_unique<Choices>(desk, "b"); });
    registry.add<SampleScreen>("ficha", saved);
    QMenu* menu = clerk.desk.menuBar().addMenu("&Pantallas");
    // The loop variable is gone by the time an action runs, so both lambdas copy the name, while
    // the registry and the clerk are taken by reference.
    for (const QString name : {"a", "b", "ficha"})
        menu->addAction("&" + name,
                        [&, name] { clerk.desk.soon(*menu, [&, name] { registry.open(clerk.desk, name); }); });

    clerk.keys("{Alt+P}a{Down}{Alt+P}b{F10}\n");
    EXPECT_EQ(clerk.screen(), "a");
    // ALTA was picked before b was opened, so finding it here shows that this is the same screen
    // brought forward and not a new one.
    EXPECT_EQ(clerk.text("lista"), "ALTA");
    clerk.keys("{Ctrl+F6}");
    EXPECT_EQ(clerk.screen(), "b");
    // With ficha open the menu and Ctrl+F6 are out of reach: the "a" after the second Alt+P is
    // typed into the name, and the cursor stays on ficha.
    clerk.keys("{Alt+P}f1{Alt+P}a{Ctrl+F6}");
    EXPECT_EQ(clerk.screen(), "ficha");
    EXPECT_EQ(clerk.text("nombre"), "A");
    clerk.click("closeBox");
    clerk.keys("{Ctrl+F4}{Ctrl+F4}");
    EXPECT_EQ(clerk.screen(), "");
}

TEST(Desk, PickersTakeATypedPathOrABrowsedOneAndNothingElse) {
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("envíos");
    // Opening for writing creates the empty file, and the temporary QFile closes it at once.
    for (const char* name : {"/envíos/a.txt", "/envíos/B.ZIP"})
        QFile(folder.path() + name).open(QFile::WriteOnly);
    Clerk clerk;
    std::optional<QString> picked;
    const auto pickZip = [&] { picked = pickFile(clerk.desk, "Archivo", folder.path(), {"zip"}); };

    clerk.start([&] { picked = pickFolder(clerk.desk, "Carpeta", "/"); });
    clerk.keys(folder.path() + "/envíos\n");
    // The folder comes back with a slash at its end although none was typed.
    EXPECT_EQ(picked, folder.path() + "/envíos/");

    clerk.start(pickZip);
    // The filter ignores case, so "zip" also lets B.ZIP be picked.
    clerk.keys("{Tab}{Down}\n{Down}\n");
    EXPECT_EQ(picked, folder.path() + "/envíos/B.ZIP");

    clerk.start(pickZip);
    // A relative path is looked up from the folder the picker was opened on. The file exists but
    // does not pass the filter, so a message names it and the picker stays open until Escape.
    clerk.keys("envíos/a.txt\n");
    EXPECT_TRUE(clerk.dismiss().contains("a.txt"));
    clerk.keys("{Esc}");
    // The last pick had left a path here, so an empty value shows that cancelling returned nothing
    // and did not just leave the variable alone.
    EXPECT_EQ(picked, std::nullopt);
}

TEST(InputQueue, ADiscardDropsEveryKeyAndClickButLeavesNothingPressed) {
    InputQueue queue;
    QWindow window;
    // The held buttons are those down after the event, as Qt reports them: the left one for a
    // press, none for a release. The queue is never given the window, so it has to pick these
    // events up on their way there.
    const auto point = [&](QEvent::Type type, Qt::MouseButtons held, QPointF at) {
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(&window, new QMouseEvent(type, at, at, button, held, {}));
    };
    const auto key = [&](Qt::Key code, const QString& text) {
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, code, {}, text));
    };
    key(Qt::Key_A, "a");
    point(QEvent::MouseMove, {}, {5, 5});
    point(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    point(QEvent::MouseButtonRelease, {}, {5, 5});
    point(QEvent::MouseButtonDblClick, Qt::LeftButton, {5, 5});
    key(Qt::Key_Dead_Acute, {});
    QCoreApplication::sendPostedEvents();
    // The last button event is a press with no release behind it. The discard must leave a release
    // in its place, or the screen would believe the button is still down.
    queue.discard();

    key(Qt::Key_E, "e");
    QCoreApplication::sendPostedEvents();
    const auto first = queue.take();
    ASSERT_TRUE(first && std::holds_alternative<Pointing>(*first));
    EXPECT_EQ(std::get<Pointing>(*first).type, QEvent::MouseButtonRelease);
    const auto second = queue.take();
    ASSERT_TRUE(second && std::holds_alternative<Key>(*second));
    // A plain "e" and not "é": the dead accent typed before the discard went with the rest.
    EXPECT_EQ(std::get<Key>(*second).text, "e");
    EXPECT_TRUE(queue.empty());
}

/// Runs the event loop until the first key after a rest, which waits for the next one, has been judged.
void judged(const InputQueue& queue) {
    // Each pass sleeps until an event arrives, so the loop relies on the queue's own wait to end
    // in one.
    while (queue.judging())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

constexpr int unstamped = -1;
constexpr char refusal = '!';
/// The display server answers the oldest question: it had shown the refusal at the step's stamp, or, with none, it can
/// no longer be asked.
constexpr char shown = '@';
/// The program is held up for a moment, as a busy machine holds it, and then runs what was due meanwhile.
constexpr char heldUp = '~';

// The two times differ when the program was too busy to read a key as it was typed. The three
// signs above are not letters, so they can share the key field with them.
struct Step {
    int read;  ///< When the program reads the key, on its own clock.
    int typed; ///< When the clerk typed it, on the display server's clock, less where that stood at the start.
    char key;  ///< A letter is pressed, a capital let go.
};

/// A display server that answers when the steps say.
class Witnessing final : public Witness {
public:
    // The queue owns the witness, so the questions are kept in the caller's deque, where the steps
    // can answer them.
    explicit Witnessing(std::deque<Answer>& questions) : questions_(questions) {}
    void ask(Answer answer) override { questions_.push_back(std::move(answer)); }

private:
    std::deque<Answer>& questions_;
};

/// The keys that count of those pressed in the steps. Where the display server answers in them, the queue has it for
/// a witness, and asks it as the desk does, once the refusal is painted.
QString counted(quint32 serverAtStart, const std::vector<Step>& steps) {
    InputQueue queue;
    std::deque<Witness::Answer> questions;
    const bool witnessed = std::ranges::any_of(steps, [](const Step& step) { return step.key == shown; });
    // Without a witness the rest is counted from the refusal itself.
    queue.setWitness(witnessed ? std::make_unique<Witnessing>(questions) : nullptr);
    QWindow window;
    std::chrono::steady_clock::time_point now;
    int looked = 0; // how often the queue has looked at the clock
    queue.setClock([&] {
        ++looked;
        return now;
    });
    for (const auto& [read, typed, key] : steps) {
        now = std::chrono::steady_clock::time_point(std::chrono::milliseconds(read));
        if (key == refusal) {
            // As the desk refuses: what has come by now was typed ahead, and is dropped.
            queue.discard();
            queue.holdUntilStill();
            queue.askWhenShown();
            continue;
        }
        if (key == shown) {
            // Moved out and removed before the call, so the deque is already in order should
            // answering lead to a new question.
            const auto answer = std::move(questions.front());
            questions.pop_front();
            answer(typed == unstamped ? std::nullopt
                                      : std::optional<quint64>(serverAtStart + static_cast<quint32>(typed)));
            continue;
        }
        if (key == heldUp) {
            // Until the wait of the key after a rest has ended once, which looks at the clock.
            const int before = looked;
            // Compares the number of looks at the clock and not its value, because the test's time
            // stands still while Qt's timers run in real time.
            while (looked == before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        const QChar letter = QChar(key).toLower();
        auto* event = new QKeyEvent(QChar(key).isLower() ? QEvent::KeyPress : QEvent::KeyRelease,
                                    Qt::Key_A + (letter.unicode() - 'a'), {}, letter);
        // A key without a stamp keeps Qt's default of 0. The cases start the server's clock above
        // 0, so that a key typed at time 0 still carries a real stamp.
        if (typed != unstamped)
            event->setTimestamp(static_cast<quint32>(serverAtStart + static_cast<quint32>(typed)));
        QCoreApplication::postEvent(&window, event);
        QCoreApplication::sendPostedEvents();
    }
    // The last key may still be waiting for a successor, and taken now it would be missing from
    // the result.
    judged(queue);
    QStringList taken;
    while (const auto input = queue.take())
        taken << std::get<Key>(*input).text;
    return taken.join(' ');
}

TEST(InputQueue, AHoldDropsWhatComesUntilTheKeyboardHasRestedAndTakesTheFirstKeyAfter) {
    using namespace std::chrono_literals;
    InputQueue queue;
    QWindow window;
    std::chrono::steady_clock::time_point now;
    queue.setClock([&] { return now; });
    const auto at = [&](std::chrono::milliseconds time, QEvent* event) {
        // The clock is set before the event is delivered, because these events carry no stamp and
        // are judged by when they arrive.
        now = std::chrono::steady_clock::time_point(time);
        QCoreApplication::postEvent(&window, event);
        QCoreApplication::sendPostedEvents();
    };
    const auto key = [](QEvent::Type type, Qt::Key code, const QString& text, bool repeat = false) {
        return new QKeyEvent(type, code, {}, text, repeat);
    };
    const auto point = [](QEvent::Type type, Qt::MouseButtons held, QPointF at = {5, 5}) {
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        return new QMouseEvent(type, at, at, button, held, {});
    };
    const auto taken = [&] {
        QStringList inputs;
        judged(queue);
        while (const auto input = queue.take()) {
            if (const auto* typed = std::get_if<Key>(&*input))
                inputs << typed->text;
            else
                inputs << (std::get<Pointing>(*input).type == QEvent::MouseMove ? "move" : "release");
        }
        return inputs.join(' ');
    };

    queue.holdUntilStill();
    at(300ms, key(QEvent::KeyPress, Qt::Key_A, "a"));
    // A key let go stirs, and so does a key held down; the rest is measured from the last of them.
    at(350ms, key(QEvent::KeyRelease, Qt::Key_A, "a"));
    // 1000 ms after the press of "a" but only 950 after its release, so it is held. The repeat at
    // 1800 likewise keeps the click at 2700 from counting.
    at(1300ms, key(QEvent::KeyPress, Qt::Key_B, "b"));
    at(1800ms, key(QEvent::KeyPress, Qt::Key_B, "b", true));
    at(2700ms, point(QEvent::MouseButtonPress, Qt::LeftButton));
    at(2710ms, point(QEvent::MouseButtonRelease, {}));
    // A moving pointer is no stir, and reaches the screen.
    at(3000ms, point(QEvent::MouseMove, {}, {9, 9}));
    // 990 ms after the button was let go, hence still held; had the move at 3000 stirred or the
    // press counted as the last, the sum would differ. The "c" follows 999 ms later and misses by
    // one.
    at(3700ms, key(QEvent::KeyPress, Qt::Key_Dead_Acute, {}));
    at(4699ms, key(QEvent::KeyPress, Qt::Key_C, "c"));
    EXPECT_EQ(taken(), "release move");

    // The accent typed in the hold is gone with it.
    at(5699ms, key(QEvent::KeyPress, Qt::Key_E, "e"));
    at(5750ms, key(QEvent::KeyPress, Qt::Key_F, "f"));
    EXPECT_EQ(taken(), "e f");

    // Once over, a hold holds nothing more until the next refusal.
    at(5760ms, key(QEvent::KeyPress, Qt::Key_G, "g"));
    // Unlike a discard, a hold leaves alone what is already queued, so the "g" survives. The "h"
    // falls into the hold after 240 ms, and the "i" comes a full second after it.
    queue.holdUntilStill();
    at(6000ms, key(QEvent::KeyPress, Qt::Key_H, "h"));
    at(7000ms, key(QEvent::KeyPress, Qt::Key_I, "i"));
    EXPECT_EQ(taken(), "g i");
}

TEST(InputQueue, AHoldMeasuresTheRestByWhenEachKeyWasTypedHoweverLateItIsRead) {
    // In the first case "b" is read 1590 ms after the refusal but was typed only 150 after it, so
    // it is held. The wait then runs from key to key: "m" comes 999 ms after "l" and is held, "n"
    // comes 1000 after "m" and counts.
    const struct {
        const char* name;
        // Near the top of 32 bits in one case: its clock wraps between the keys typed at 300 and
        // 900. The wait must come out right across that point, so "e", typed 999 ms after "d", is
        // held and "f", 1000 later, counts.
        quint32 serverAtStart;
        // The opening "a" never appears in a result, since the refusal discards it. A key typed
        // before the refusal but read after it cannot start the wait early: with the refusal at
        // 1000, "c" at 1995 is held though it comes 1005 ms after "b".
        std::vector<Step> steps;
        // Keys without a stamp are placed by their reading time among the stamped ones: "d" at
        // 2399 is 999 ms after "c", and the stamped "e" one millisecond later stirs again, so only
        // "f" at 3400 counts.
        const char* counted;
    } cases[] = {
        // Every case first reads one key as it is typed, as the login's are, so that the queue knows both clocks.
        {"the program stopped for 1.5 s after the refusal while keys came at 150 ms",
         5'000'000,
         {{0, 0, 'a'},
          {10, 10, refusal},
          {1600, 160, 'b'},
          {1600, 310, 'c'},
          {1600, 460, 'd'},
          {1600, 610, 'e'},
          {1600, 760, 'f'},
          {1600, 910, 'g'},
          {1600, 1060, 'h'},
          {1600, 1210, 'i'},
          {1600, 1360, 'j'},
          {1600, 1510, 'k'},
          {1660, 1660, 'l'},
          {2659, 2659, 'm'},
          {3659, 3659, 'n'},
          {3700, 3700, 'o'}},
         "n o"},
        {"keys read late but typed close",
         77,
         {{0, 0, 'a'}, {0, 0, refusal}, {500, 500, 'b'}, {3000, 1400, 'c'}, {3000, 2450, 'd'}, {3000, 2460, 'e'}},
         "d e"},
        {"a rest by the server's clock that is read at once",
         123'456,
         {{0, 0, 'a'}, {0, 0, refusal}, {1300, 100, 'b'}, {1300, 1200, 'c'}, {1300, 1250, 'd'}},
         "c d"},
        {"the server's clock begins again during a stall",
         0xFFFF'FFFF - 500,
         {{0, 0, 'a'},
          {0, 0, refusal},
          {1600, 300, 'b'},
          {1600, 900, 'c'},
          {1600, 1500, 'd'},
          {2600, 2499, 'e'},
          {3499, 3499, 'f'},
          {3510, 3510, 'g'}},
         "f g"},
        {"the program stopped before the refusal, which then read what was typed ahead",
         9'999,
         {{0, 0, 'a'},
          {3000, 100, 'b'},
          {3000, 300, 'c'},
          {3000, 500, 'd'},
          {3000, 0, refusal},
          {3100, 3100, 'e'},
          {4100, 4100, 'f'}},
         "f"},
        {"a key typed before the refusal and read after it",
         42,
         {{0, 0, 'a'}, {1000, 0, refusal}, {1005, 990, 'b'}, {1995, 1995, 'c'}, {2995, 2995, 'd'}},
         "d"},
        {"keys with no stamp, as code posts them, by when they are read",
         42,
         {{0, 0, 'a'},
          {0, 0, refusal},
          {500, 500, 'b'},
          {1400, unstamped, 'c'},
          {2399, unstamped, 'd'},
          {2400, 2400, 'e'},
          {3400, unstamped, 'f'}},
         "f"},
    };
    for (const auto& [name, serverAtStart, steps, taken] : cases)
        EXPECT_EQ(counted(serverAtStart, steps), QString(taken)) << name;
}

TEST(InputQueue, KeysThatComeCloserTogetherThanAHandTypesThemAreNoRest) {
    // The whole machine stood still from 100 to 1600 while the clerk keyed on at 150 ms; the display server then took
    // what was typed meanwhile in one burst, each key's press with its release, and stamped it as it took it.
    const std::vector<Step> burst{{0, 0, 'a'},       {10, 10, refusal}, {1600, 1600, 'b'}, {1600, 1600, 'B'},
                                  {1601, 1601, 'c'}, {1601, 1601, 'C'}, {1602, 1602, 'd'}, {1602, 1602, 'D'},
                                  {1603, 1603, 'e'}, {1603, 1603, 'E'}};
    // Takes the further steps by value and puts the burst in front, so the shared burst stays
    // unchanged for the next case.
    const auto after = [&](std::vector<Step> then) {
        then.insert(then.begin(), burst.begin(), burst.end());
        return then;
    };
    // A first key after a rest counts only if the next press does not follow too closely. Two
    // presses 8 ms apart are both taken, but at 7 ms neither is, and the wait starts again from
    // the second: the "d" at 2100 is 993 ms after 1107 and is held.
    const struct {
        const char* name;
        // The release of the same key is no sign of a burst, so a key struck and let go on one
        // stamp still counts. When the program is held up, "c" is read 100 ms after "b" but was
        // typed 1 ms after it, and the stamp decides.
        std::vector<Step> steps;
        const char* counted;
    } cases[] = {
        {"a burst after a freeze, the clerk keying on at 150 ms and then resting",
         after({{1750, 1750, 'f'}, {1900, 1900, 'g'}, {2900, 2900, 'h'}, {3000, 3000, 'i'}}), "h i"},
        {"the second is counted from the burst's last key", after({{2602, 2602, 'f'}, {3602, 3602, 'g'}}), "g"},
        {"a burst, then a true rest", after({{2603, 2603, 'f'}, {2605, 2605, 'F'}}), "f"},
        {"a burst that begins with the release of a key struck before the freeze",
         {{0, 0, 'a'}, {10, 10, refusal}, {90, 90, 'b'}, {1600, 1600, 'B'}, {1600, 1600, 'c'}, {2599, 2599, 'd'}},
         ""},
        {"the program held up while the first key of a burst waits for the next",
         {{0, 0, 'a'}, {10, 10, refusal}, {1600, 1600, 'b'}, {1700, 0, heldUp}, {1700, 1601, 'c'}},
         ""},
        {"a true rest, then a correction at a hand's pace, taken whole",
         {{0, 0, 'a'}, {10, 10, refusal}, {1010, 1010, 'b'}, {1060, 1060, 'B'}, {1110, 1110, 'c'}, {1210, 1210, 'd'}},
         "b c d"},
        {"a true rest, then two keys rolled as fast as a hand does",
         {{0, 0, 'a'}, {10, 10, refusal}, {1100, 1100, 'b'}, {1108, 1108, 'c'}, {1150, 1150, 'B'}, {1160, 1160, 'C'}},
         "b c"},
        {"a true rest, then two keys closer together than a hand strikes them",
         {{0, 0, 'a'}, {10, 10, refusal}, {1100, 1100, 'b'}, {1107, 1107, 'c'}, {2100, 2100, 'd'}},
         ""},
        {"a true rest, then one key, struck and let go at once",
         {{0, 0, 'a'}, {10, 10, refusal}, {1100, 1100, 'b'}, {1100, 1100, 'B'}},
         "b"},
        {"keys with no stamp, by when they are read",
         {{0, 0, 'a'}, {10, 10, refusal}, {1100, unstamped, 'b'}, {1101, unstamped, 'c'}, {2101, unstamped, 'd'}},
         "d"},
    };
    // This start makes the server's clock wrap just after 1000 ms, so the stamps before and after
    // the pause lie on either side of it.
    for (const auto& [name, steps, taken] : cases)
        EXPECT_EQ(counted(0xFFFF'FFFF - 1000, steps), QString(taken)) << name;
}

TEST(InputQueue, TheRestIsCountedFromWhenTheDisplayServerHadShownTheRefusalAtTheEarliest) {
    // The rest starts at the latest of the refusal, its showing and the last stir. With the
    // refusal shown at 400 and a key at 350, the "d" at 1350 is a second after the key but only
    // 950 ms after the showing, so it is held.
    const struct {
        const char* name;
        // Questions are answered oldest first, so with refusals at 10 and 20 the answer at 30
        // concerns the first and does not start the wait of the second. That starts at 1200, and
        // the "c" at 2200 counts.
        std::vector<Step> steps;
        // In the last case the key at 10010, ten seconds after the refusal, is still held, and the
        // one a second later counts. The closing answer comes too late to matter, but its presence
        // is what gives the queue a witness.
        const char* counted;
    } cases[] = {
        {"the machine froze after the refusal before the server had shown it, and the clerk, resting through the "
         "freeze, keyed on at 150 ms",
         {{0, 0, 'a'},
          {10, 10, refusal},
          {1610, 1600, 'b'},
          {1612, 1601, shown},
          {1750, 1750, 'c'},
          {1900, 1900, 'd'},
          {2050, 2050, 'e'},
          {3050, 3050, 'f'},
          {3200, 3200, 'g'}},
         "f g"},
        {"the same, the answer read before the key that the server stamped ahead of it",
         {{0, 0, 'a'}, {10, 10, refusal}, {1605, 1601, shown}, {1610, 1600, 'b'}, {1750, 1750, 'c'}, {2750, 2750, 'd'}},
         "d"},
        {"shown at once, and a true rest after it ends the hold at once",
         {{0, 0, 'a'}, {10, 10, refusal}, {19, 18, shown}, {1018, 1018, 'b'}, {1168, 1168, 'c'}},
         "b c"},
        {"shown late, and the second counted from then",
         {{0, 0, 'a'}, {10, 10, refusal}, {700, 700, shown}, {1300, 1300, 'b'}, {2300, 2300, 'c'}},
         "c"},
        {"keys before it was shown, each held, the rest counted from the last key or from when it was shown",
         {{0, 0, 'a'},
          {10, 10, refusal},
          {200, 200, 'b'},
          {350, 350, 'c'},
          {400, 400, shown},
          {1350, 1350, 'd'},
          {1500, 1500, 'e'},
          {2500, 2500, 'f'}},
         "f"},
        {"an answer about an earlier refusal shows nothing of a later one",
         {{0, 0, 'a'},
          {10, 10, refusal},
          {20, 20, refusal},
          {30, 30, shown},
          {1100, 1100, 'b'},
          {1200, 1200, shown},
          {2200, 2200, 'c'}},
         "c"},
        {"a server that can no longer be asked: counted from when that was found",
         {{0, 0, 'a'}, {10, 10, refusal}, {300, unstamped, shown}, {1300, 1300, 'b'}, {1400, 1400, 'c'}},
         "b c"},
        {"a server that never answers is given up after ten seconds, and then a rest counts",
         {{0, 0, 'a'},
          {10, 10, refusal},
          {5000, 5000, 'b'},
          {10010, 10010, 'c'},
          {11010, 11010, 'd'},
          {11110, 11110, 'e'},
          {11111, 0, shown}},
         "d e"},
    };
    for (const auto& [name, steps, taken] : cases)
        EXPECT_EQ(counted(0xFFFF'FFFF - 1000, steps), QString(taken)) << name;
}

TEST(InputQueue, QuickPressesOfOneKeyAreTwoAcrossTheWrapOfTheServersClock) {
    // Qt marks a second press of a key that comes very soon as a held key's; only its stamp tells the two apart.
    constexpr quint64 pressed = 0xFFFF'FFFF - 100;
    // The second press comes 60 ms after the first, then 141 and 501, the last two across the
    // wrap: from 100 below the top, a stamp of 40 is 100 + 1 + 40 later. Only the longest gap is
    // taken for a key held down.
    const struct {
        quint64 again;
        bool repeated;
    } cases[] = {{pressed + 60, false}, {40, false}, {400, true}};
    for (const auto& [again, repeated] : cases) {
        InputQueue queue;
        QWindow window;
        // Both presses carry the same key, and the second is marked as a repeat in each case, so
        // the stamps are the one thing that varies.
        for (const auto& [stamp, marked] : {std::pair{pressed, false}, std::pair{again, true}}) {
            auto* event = new QKeyEvent(QEvent::KeyPress, Qt::Key_1, {}, "1", marked);
            event->setTimestamp(stamp);
            QCoreApplication::postEvent(&window, event);
        }
        QCoreApplication::sendPostedEvents();
        ASSERT_FALSE(std::get<Key>(*queue.take()).repeated);
        EXPECT_EQ(std::get<Key>(*queue.take()).repeated, repeated) << again;
    }
}

} // namespace
} // namespace quorvane::tests
