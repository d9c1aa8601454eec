/*
 * Drives the entry screen named ficha through a simulated clerk and checks where the cursor, the
 * boxes, the questions and the saved records end up. Input is given as a string in which braces
 * name special keys, and a test then reads back what the screen shows. A refusal, which a question
 * about a value also counts as, drops what was typed ahead and holds further input until the clerk
 * has rested. Hence the calls of rest() before keys that are meant to count. The refusal counter
 * runs on through a test, so loops compare it with its value beforehand.
 */
#include "forms/progress.h"
#include "forms/sample_screen.h"
#include "support/clerk.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace quorvane::tests {
namespace {

class Keying : public testing::Test {
protected:
    Keying() { clerk.open<SampleScreen>(saved); }

    // The cast is to a reference, so it throws std::bad_cast when the top of the desk is not a
    // SampleScreen.
    SampleScreen& screen() const { return dynamic_cast<SampleScreen&>(*clerk.desk.top()); }

    // Declared before the clerk, so that it exists when the constructor hands it to the screen and
    // is destroyed only after the desk that holds that screen.
    QStringList saved;
    Clerk clerk;
};

TEST_F(Keying, KeysTypedAheadPassThroughChecksAndQuestionsInOrder) {
    // A full box passes the cursor on by itself: "040" fills the age and the eight digits fill the
    // date, so neither is followed by Enter. The shorter "99" needs one, and a further Enter
    // leaves the date empty. In the second record Alt+N declines the first question, and the last
    // two Enters ask again and accept, so the record is saved once.
    clerk.keys("1muñoz\n040"
               "01022003nota\n\n\n"
               "1josé\n99\n\n{Alt+G}{Alt+N}\n\n");
    EXPECT_EQ(saved, QStringList({"1|MUÑOZ|040|01/02/2003|nota", "1|JOSÉ|99||"}));
    EXPECT_EQ(clerk.desk.refusals(), 0);
}

TEST_F(Keying, WhatWasTypedAheadOfARefusalIsDroppedAndWhatFollowsItCounts) {
    // The three refusals differ in kind: a value that fails its check, a Backspace too many in an
    // emptied name, and a value that raises a question. In the last, "n" answers No and "30" then
    // replaces the 101 still in the box.
    const struct {
        const char* upTo; ///< Up to the key that is refused.
        const char* ahead;
        const char* held; ///< By sex, name and age, which hold what they held at the refusal.
        const char* cursor;
        const char* said;
        const char* after;
        const char* cursorAfter;
    } cases[] = {
        {"7", "ana\n30\n", "7||", "sexo", "Sexo\nUse 1 o 2", "1ana\n", "edad"},
        {"1a{Backspace}{Backspace}", "{Backspace}ana\n", "1||", "nombre", "", "ana\n", "edad"},
        {"1ana\n101", "n30\n", "1|ANA|101", "Sí", "Confirma la edad?", "n30\n", "fecha"},
    };
    SampleScreen& sample = screen();
    const auto held = [&] { return sample.sex.text() + '|' + sample.name.text() + '|' + sample.age.text(); };
    for (const auto& [upTo, ahead, boxes, cursor, said, after, cursorAfter] : cases) {
        clerk.start([&] {
            for (Box* box : std::initializer_list<Box*>{&sample.sex, &sample.name, &sample.age})
                box->clear();
            // The validation text is compared below, so one left by the previous case must not
            // carry over.
            sample.hideValidation();
            sample.cursor().place(sample.sex);
        });
        const auto refusals = clerk.desk.refusals();
        clerk.keys(QString(upTo) + ahead);
        EXPECT_EQ(held(), boxes) << upTo;
        EXPECT_EQ(clerk.cursor(), cursor) << upTo;
        // The two texts are joined so that one column serves both kinds of refusal; the empty
        // entry for Backspace demands that neither is shown.
        EXPECT_EQ(clerk.validation() + clerk.message(), said) << upTo;
        EXPECT_EQ(clerk.desk.refusals(), refusals + 1) << upTo;

        // Answering No to the question keeps the cursor in the box, which refuses nothing more.
        clerk.rest();
        clerk.keys(after);
        EXPECT_EQ(clerk.cursor(), cursorAfter) << upTo;
        EXPECT_EQ(clerk.desk.refusals(), refusals + 1) << upTo;
    }
}

TEST_F(Keying, WhatComesAfterARefusalIsDroppedUntilTheClerkHasRestedAndThenCounts) {
    using namespace std::chrono_literals;
    // At a clerk's pace the program is never behind: each key comes on its own, well after the refusal.
    const auto keyAtPace = [&](const QString& keys) {
        for (const QChar key : keys) {
            clerk.rest(150ms);
            clerk.keys(key);
        }
    };
    clerk.keys("1ana\n101");
    EXPECT_EQ(clerk.message(), "Confirma la edad?");
    keyAtPace("n30\n");
    clerk.click("Sí");
    // One millisecond short of the rest, so this "n" is dropped too. It also starts the wait
    // afresh, which is why a whole rest follows before the "n" that counts.
    clerk.rest(stillness - 1ms);
    clerk.keys("n");
    EXPECT_EQ(clerk.message(), "Confirma la edad?");
    EXPECT_EQ(clerk.text("edad"), "101");

    clerk.rest();
    clerk.keys("n");
    EXPECT_EQ(clerk.message(), "");
    keyAtPace("30\n");
    EXPECT_EQ(clerk.text("edad"), "30");
    EXPECT_EQ(clerk.cursor(), "fecha");

    // A box that refuses holds what comes after too, and the click that comes last.
    clerk.start([&] {
        screen().sex.clear();
        screen().name.clear();
        screen().cursor().place(screen().sex);
    });
    clerk.keys("7");
    keyAtPace("1pepe\n");
    clerk.click("grabar");
    EXPECT_EQ(clerk.text("sexo") + '|' + clerk.text("nombre") + '|' + clerk.cursor(), "7||sexo");
    clerk.rest();
    // The 2 replaces the refused 7 without a Backspace, since a box that refuses lets the next key
    // typed overwrite its value.
    clerk.keys("2pepe\n");
    EXPECT_EQ(clerk.text("sexo") + '|' + clerk.text("nombre") + '|' + clerk.cursor(), "2|PEPE|edad");
    EXPECT_EQ(saved, QStringList());
}

TEST_F(Keying, KeysTypedAfterARefusalWhileTheProgramWasBusyAreHeldByWhenTheyWereTyped) {
    using namespace std::chrono_literals;
    clerk.keys("7");
    // Read all at once, a second and a half after the refusal, yet typed 150 ms apart: the clerk never stopped.
    clerk.keysWhileBusy("1pepe\n30\n", 150ms);
    // Measured by when the keys were read, the pause since the refusal would pass for a rest and
    // "1pepe" would land in the boxes.
    EXPECT_EQ(clerk.text("sexo") + '|' + clerk.text("nombre") + '|' + clerk.cursor(), "7||sexo");
    clerk.rest();
    clerk.keys("2pepe\n");
    EXPECT_EQ(clerk.text("sexo") + '|' + clerk.text("nombre") + '|' + clerk.cursor(), "2|PEPE|edad");
}

TEST_F(Keying, ARefusedValueHoldsTheCursorAgainstEveryWayOut) {
    clerk.keys("7");
    EXPECT_EQ(clerk.validation(), "Sexo\nUse 1 o 2");
    // Each way is tried once the hold of the refusal before it has ended, and is refused in its turn.
    const auto refusals = clerk.desk.refusals();
    for (const char* way : {"\n", "{Tab}", "{Up}", "{Shift+Tab}", "{PgDown}", "{Alt+G}"}) {
        clerk.rest();
        clerk.keys(way);
    }
    clerk.rest();
    clerk.click("edad");
    clerk.rest();
    clerk.click("grabar");
    clerk.rest();
    clerk.clickTab(1);
    // Six keys and three clicks make nine. Without the rest before each, the hold of the previous
    // refusal would swallow the attempt and the count would fall short.
    EXPECT_EQ(clerk.desk.refusals(), refusals + 9);
    // A move asked for by code is held back as well, and reports it by returning false.
    EXPECT_FALSE(screen().cursor().moveTo(screen().note));
    EXPECT_EQ(clerk.cursor(), "sexo");
    EXPECT_EQ(screen().pages.front(), 0);
    EXPECT_TRUE(clerk.shows("Cntayuda1"));

    clerk.rest();
    clerk.keys("1");
    EXPECT_EQ(clerk.validation(), "");
    EXPECT_EQ(clerk.cursor(), "nombre");
    EXPECT_FALSE(clerk.shows("Cntayuda1"));
}

TEST_F(Keying, TheNextBoxIsPickedAfterTheCheckAndItsPageComesToTheFront) {
    // With sex 2 the age leads to esposo, whereas with sex 1 it leads straight to fecha. The
    // choice therefore has to be made from the values as they stand once the box has been checked.
    clerk.keys("2ana\n30\n");
    EXPECT_EQ(clerk.cursor(), "esposo");
    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "fecha");
    EXPECT_EQ(screen().pages.front(), 1);
    clerk.clickTab(0);
    EXPECT_EQ(clerk.cursor(), "sexo");
}

TEST_F(Keying, ThePointerCanSuspendOneCheckButNotAStrictOne) {
    // The flag lets one failing check pass and is cleared in doing so: the 7 stays unchallenged
    // and the cursor goes on to the name. The strict check on the name still holds the cursor when
    // grabar is clicked.
    screen().onPointerOver(screen().save, [&] { screen().cursor().LFLAGVALIDACION1 = true; });
    screen().name.setStrictCheck([] { return Verdict::stay(); });
    clerk.hover("grabar");
    clerk.keys("7");
    EXPECT_EQ(clerk.cursor(), "nombre");
    EXPECT_FALSE(screen().cursor().LFLAGVALIDACION1);
    clerk.click("grabar");
    EXPECT_EQ(clerk.cursor(), "nombre");
}

TEST_F(Keying, AMoveAskedForWhileLeavingReplacesTheDestination) {
    int left = 0;
    // The handler runs while the cursor is already on its way to nombre. Its own move wins, and
    // the count of one shows that the inner move does not run the handler again.
    screen().sex.onLeft([&] {
        ++left;
        screen().cursor().moveTo(screen().note);
    });
    clerk.keys("1");
    EXPECT_EQ(clerk.cursor(), "nota");
    EXPECT_EQ(left, 1);
}

TEST_F(Keying, DisablingABoxUnderTheCursorIsNotLeavingIt) {
    // The sex is still empty here, yet the cursor moves on without a validation text, because
    // disabling a box does not run the check made on leaving it.
    clerk.start([&] { screen().sex.setEnabled(false); });
    EXPECT_EQ(clerk.cursor(), "nombre");
    EXPECT_EQ(clerk.validation(), "");
    EXPECT_FALSE(clerk.shows("Cntayuda1"));
}

TEST_F(Keying, AClickWhoseCheckAskedAQuestionPressesNothing) {
    clerk.keys("1\n10");
    // Setting the text from code asks nothing. The question comes only when the click on grabar
    // makes the cursor leave the age.
    screen().age.setText("105");
    clerk.click("grabar");
    EXPECT_EQ(clerk.dismiss(), "Confirma la edad?");
    EXPECT_EQ(clerk.screen(), "ficha");
    clerk.click("grabar");
    // The save question is open by now, so a click on a box beneath it changes nothing and the
    // question stays.
    clerk.click("sexo");
    EXPECT_EQ(clerk.message(), "Seguro de Grabar");
    clerk.click("Sí");
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(Keying, AFailureIsShownAndLeavesWhatWasTyped) {
    // The next certificate, typed ahead of the failure, would otherwise dismiss it and land in this one.
    const auto refusals = clerk.desk.refusals();
    clerk.keys("1ana\n30\n\nfalla{Alt+G}\n2pepe\n");
    // Only the failure counts as a refusal; accepting the save question does not. The "2pepe"
    // typed ahead is dropped, as the boxes below confirm.
    EXPECT_EQ(clerk.desk.refusals(), refusals + 1);
    EXPECT_EQ(clerk.dismiss(), "No se pudo escribir ficha.dbf");
    EXPECT_EQ(clerk.screen(), "ficha");
    EXPECT_EQ(clerk.text("sexo"), "1");
    EXPECT_EQ(clerk.text("nombre"), "ANA");
    EXPECT_EQ(clerk.text("nota"), "falla");
}

TEST_F(Keying, BoxesTakeOnlyWhatTheirMaskLengthAndCodePageAllow) {
    // The name stops at 12 characters, and the Ω takes up none of them. A slash after a single
    // digit pads it, so "1/2/" becomes "01/02/". Of the three Backspaces in the second date only
    // two remove digits, the other being spent on a separator: 3112 falls back to 31, and the 0
    // then gives "31/0".
    const struct {
        Box& box;
        const char* typed;
        const char* held;
    } cases[] = {
        {screen().age, "a1 -2", "12"},         {screen().name, "ñandú Ωdel valle grande", "ÑANDÚ DEL VA"},
        {screen().date, "1/2/20", "01/02/20"}, {screen().date, "3112{Backspace}{Backspace}{Backspace}0", "31/0"},
        {screen().note, "ac{Left}b", "abc"},   {screen().note, "a𝐀b😀c", "abc"},
    };
    // Date and note come up twice without being cleared, because what is typed after place()
    // replaces the old content.
    for (const auto& [box, typed, held] : cases) {
        screen().cursor().place(box);
        clerk.keys(typed);
        EXPECT_EQ(box.text(), held) << typed;
    }
    screen().date.setDate({2020, 12, 31});
    screen().cursor().place(screen().date);
    // Digits typed inside a full date overwrite instead of inserting: 31/12/2020 becomes
    // 01/01/2020 and the year stays.
    clerk.keys("{Home}0101");
    EXPECT_EQ(screen().date.date(), QDate(2020, 1, 1));
}

TEST_F(Keying, APastedTextObeysTheBoxAsIfItWereTyped) {
    clerk.keys("1");
    // A paste is taken whole or not at all. "ana 𝐀" leaves not even its "ana", and the 18
    // characters of the last text do not fit after PEÑA in a box of 12.
    for (const QString paste : {"{Ctrl+V}", "{Shift+Ins}"}) {
        screen().name.clear();
        for (const char* copied : {"peña", "Ω", "ana 𝐀", "de la bahía serena"}) {
            QGuiApplication::clipboard()->setText(copied);
            clerk.keys(paste);
        }
        EXPECT_EQ(clerk.text("nombre"), "PEÑA") << paste.toStdString();
    }
}

TEST_F(Keying, WhatAnInputMethodComposesIsTypedInItsTurnLikeAKey) {
    screen().cursor().place(screen().note);
    // Composed text is also all or nothing: "ñ😀" is lost together with its ñ, which leaves "éz".
    for (const QString composed : {"é", "𝐀", "ñ😀"}) {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QCoreApplication::sendEvent(&screen().note, &event);
    }
    clerk.keys("z");
    EXPECT_EQ(screen().note.text(), "éz");
}

TEST_F(Keying, ABoxStoresWhatItShowsHoweverTheTextComes) {
    enum class Way { Typed, Pasted, Composed, WithCtrl };
    // Invisible characters are dropped singly when typed but spoil a whole paste, while the odd
    // spaces become plain ones. A combining accent joins the letter before the caret if a single
    // character exists for the pair: E with an acute gives É, but X with an acute, or S with a
    // tilde, stays as it was.
    const struct {
        Way way;
        const char* before; ///< Typed first.
        QString text;
        const char* held;
    } cases[] = {
        {Way::Typed, "Ruiz", "\u00adDiaz", "RuizDiaz"},
        {Way::Typed, "", "Ana\u200b\u2060\ufeffBel", "AnaBel"},
        {Way::Typed, "", "Ana\u00a0\u202fBel", "Ana  Bel"},
        {Way::Typed, "Jose", "\u0301", "José"},
        {Way::Typed, "JOSE", "\u0301{Left}\u0303", "JOSÉ"},
        {Way::Typed, "X", "\u0301", "X"},
        {Way::Pasted, "", "Mu\u00adñoz", ""},
        {Way::Pasted, "", "Jose\u0301 Nun\u0303ez", "José Nuñez"},
        {Way::Pasted, "Jose", "\u0301", "José"},
        {Way::Composed, "", "Jose\u0301", "José"},
        {Way::Composed, "Ana", "\u00ad", "Ana"},
        {Way::Composed, "Ana", "\u00a0", "Ana "},
        {Way::WithCtrl, "Ana", "\u200b", "Ana"},
        {Way::WithCtrl, "Ana", "\u00ad", "Ana"},
    };
    Box& note = screen().note;
    for (const auto& [way, before, text, held] : cases) {
        note.clear();
        screen().cursor().place(note);
        clerk.keys(before);
        switch (way) {
        case Way::Typed:
            clerk.keys(text);
            break;
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(text);
            clerk.keys("{Ctrl+V}");
            break;
        case Way::Composed: {
            QInputMethodEvent event;
            event.setCommitString(text);
            QCoreApplication::sendEvent(&note, &event);
            // No key is added; the call lets the queue deliver what has just been sent to the box.
            clerk.keys("");
            break;
        }
        case Way::WithCtrl:
            // Posted events belong to Qt, which deletes them after delivery, so this one must come
            // from new. The events sent directly above can live on the stack.
            QCoreApplication::postEvent(
                clerk.desk.windowHandle(),
                new QKeyEvent(QEvent::KeyPress, text.front().unicode(), Qt::ControlModifier, text));
            clerk.keys("");
            break;
        }
        EXPECT_EQ(note.text(), QString(held)) << text.toStdString();
    }
}

TEST_F(Keying, AKeyStillHeldDownAnswersNoQuestion) {
    using namespace std::chrono_literals;
    clerk.keys("1{Alt+G}");
    for (const QKeyCombination held : {Qt::ALT | Qt::Key_S, {Qt::Key_S}, {Qt::Key_Return}}) {
        clerk.rest(1s); // while the key that asked is held down
        // The last argument marks the key as an automatic repeat. That mark alone must keep it
        // from answering, since the second of rest has already outlasted a hold.
        QKeyEvent repeat(QEvent::KeyPress, held.key(), held.keyboardModifiers(), {}, true);
        repeat.setTimestamp(clerk.stamp());
        QCoreApplication::sendEvent(clerk.desk.windowHandle(), &repeat);
        clerk.keys("");
        EXPECT_EQ(clerk.message(), "Seguro de Grabar");
    }
}

TEST_F(Keying, BackspaceGoesBackFromAnEmptyBoxUnlessTheGuardHolds) {
    // The age is empty, so Backspace steps back to the name. There the guard stops the cursor from
    // going further back once the name is empty, although Tab may still leave it empty.
    clerk.keys("1a\n{Backspace}");
    EXPECT_EQ(clerk.cursor(), "nombre");
    clerk.keys("{Backspace}{Backspace}{Backspace}");
    EXPECT_EQ(clerk.cursor(), "nombre");
    clerk.rest();
    clerk.keys("{Tab}");
    EXPECT_EQ(clerk.cursor(), "edad");

    // The guard holds once the box is empty, however Backspace emptied it, and not before.
    const struct {
        const char* keys; ///< in the name, which the guard watches
        const char* cursor;
        int refused;
    } cases[]{
        {"ana{Ctrl+A}{Backspace}{Backspace}", "nombre", 1},
        {"ana{Shift+Home}{Backspace}{Backspace}ana", "nombre", 1},
        {"a{Home}{Backspace}", "edad", 0},
        {"a {Backspace}", "edad", 0},
    };
    // In the first two rows one Backspace deletes the selection and the next is refused. In the
    // third the caret stands before the "a", so nothing is deleted and nothing refused; in the
    // fourth only the space goes.
    for (const auto& [keys, cursor, refused] : cases) {
        clerk.start([&] {
            screen().name.clear();
            screen().cursor().place(screen().name);
        });
        const auto refusals = clerk.desk.refusals();
        clerk.rest();
        clerk.keys(keys);
        // This click tells the outcomes apart: after a refusal it falls into the hold and the
        // cursor stays, otherwise it moves to edad.
        clerk.click("edad");
        EXPECT_EQ(clerk.cursor(), cursor) << keys;
        EXPECT_EQ(clerk.desk.refusals(), refusals + refused) << keys;
        EXPECT_EQ(clerk.text("nombre").isEmpty(), refused > 0) << keys;
    }
}

TEST_F(Keying, LongWorkTakesOnlyEscapeAndLeavesOtherKeysForTheScreen) {
    // Starts as true, so the test also fails if the F5 handler never runs.
    bool finished = true;
    screen().onKey(Qt::Key_F5, [&] {
        Progress progress(clerk.desk, "Trabajo");
        progress.step("Copiando", true);
        finished = progress.advance(1, 2);
    });
    // Escape is found although the 1 was typed before it. The 1 stays queued and fills the sex
    // once the work ends, which puts "ana" in the name.
    clerk.keys("{F5}1{Esc}ana");
    EXPECT_FALSE(finished);
    EXPECT_EQ(clerk.text("nombre"), "ANA");
}

} // namespace
} // namespace quorvane::tests
