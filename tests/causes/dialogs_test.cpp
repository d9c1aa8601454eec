/*
 * Plays the dialogs that a coder answers while a cause of death is selected: the yes or no
 * question, the external cause with its list, and a whole selection that raises them. Each dialog
 * runs inside clerk.start, and its result reaches the test only once the keys have closed it;
 * until then the test reads labels and fields.
 */
#include "causes/screens/dialogs.h"
#include "forms/row_grid.h"
#include "support/clerk.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::causes {
namespace {

using site::catcie10;

class CauseDialogs : public testing::Test {
protected:
    void askExternalCause() {
        // Emptied first, so that a value in given proves that this dialog has returned and is no
        // answer left from an earlier round.
        given.reset();
        clerk.start([this] { given = cbext(clerk.desk, site, "S062"); });
    }

    tests::TestSite site;
    std::optional<ExternalCause> given;
    tests::Clerk clerk;
};

TEST_F(CauseDialogs, OnlySNOrEnterAnswersACodedLine) {
    for (const auto& [key, confirms] : {std::pair{"s", true}, {"{Enter}", true}, {"n", false}}) {
        std::optional<bool> answer;
        clerk.start([&] { answer = mestra(clerk.desk, "I219", "Infarto AGUDO"); });
        EXPECT_EQ(clerk.text("txtcodigo"), "i219");
        EXPECT_EQ(clerk.text("txtdescripcion"), "infarto agudo");
        clerk.keys("x{Esc}{Tab}{Ctrl+F4}7");
        EXPECT_EQ(clerk.screen(), "mestra");
        EXPECT_EQ(clerk.text("txtrespuesta"), "");
        clerk.keys(key);
        EXPECT_EQ(answer, confirms) << key;
    }
}

TEST_F(CauseDialogs, ACodeThatIsNoExternalCauseOfTheCatalogIsRefused) {
    askExternalCause();
    EXPECT_EQ(clerk.text("Label1"),
              "La causa S062 no puede ser causa basica !\nInforme la Causa Externa adecuada (CIE-10): ");
    clerk.keys("{Enter}");
    clerk.rest();
    clerk.keys("a09{Enter}");
    EXPECT_EQ(clerk.text("aviso"), "El código informado no es válido !\n   (debe empezar con V,W,X ó Y)   ");
    EXPECT_EQ(clerk.text("txtcodigo"), "A09");
    clerk.rest();
    // The fourth character submits the code without Enter. Y999 passes the first-letter test but
    // is not in the catalog, and the field is emptied, whereas A09 stayed in it.
    clerk.keys("Y999");
    EXPECT_EQ(clerk.text("aviso"), "La Causa Externa Y999 no exíste en el CIE-10 !");
    EXPECT_EQ(clerk.text("txtcodigo"), "");
    clerk.rest();
    clerk.keys("W{Enter}");
    EXPECT_EQ(clerk.text("txtcodigo"), "W");
    EXPECT_EQ(clerk.screen(), "cbext");
    clerk.rest();
    clerk.keys("{Esc}");
}

TEST_F(CauseDialogs, EachWayOutOfTheExternalCauseDialog) {
    const struct {
        const char* keys;
        const char* dato1;
        const char* cCodExt;
    } cases[]{
        {"w19{Enter}", "W19", "W19"},
        {"x599", "X599", "X599"},
        {"{Esc}", "Y349", ""},
        {"W1{Esc}", "", ""},
        {"{F3}{Down}{Enter}{Enter}", "V010", "V010"},
        {"{F3}{Enter}{Esc}", "", "V01"},
        {"{F3}{Enter}X599", "X599", "X599"},
        {"{F3}{Enter}{F3}{Esc}{Esc}", "Y349", ""},
    };
    for (const auto& [keys, dato1, cCodExt] : cases) {
        SCOPED_TRACE(keys);
        askExternalCause();
        clerk.keys(keys);
        // An assertion rather than an expectation, since the lines below read through given, which
        // is empty while the dialog is open.
        ASSERT_TRUE(given);
        EXPECT_EQ(given->dato1, dato1);
        EXPECT_EQ(given->cCodExt, cCodExt);
    }
}

TEST_F(CauseDialogs, TheListHasOnlyExternalCausesInTheOrderOfTheHeadingClicked) {
    const auto entry = [](const char* code, const char* title) {
        return tests::Cells{{catcie10.cod, code}, {catcie10.desc, title}};
    };
    site.replaceRows(catcie10, {entry("T07", "Traumatismos"), entry("X59", "Exposicion"), entry("V89", "Vehiculo"),
                                entry("W19", "Caida"), entry("Z00", "Examen")});
    askExternalCause();
    clerk.keys("{F3}");
    EXPECT_EQ(clerk.clipped(), QStringList());
    auto& grid = clerk.find<forms::RowGrid>("Grid1");
    const auto codes = [&] {
        QStringList listed;
        for (int row = 0; row < grid.count(); ++row)
            listed << grid.cell(row, 0);
        return listed.join(' ');
    };
    EXPECT_EQ(codes(), "X59 V89 W19");
    // The height of 10 hits the heading; 20 lies over the codes and 300 over the titles, which
    // sort as Caida, Exposicion, Vehiculo.
    clerk.click("Grid1", QPoint(20, 10));
    EXPECT_EQ(codes(), "V89 W19 X59");
    clerk.click("Grid1", QPoint(300, 10));
    EXPECT_EQ(codes(), "W19 X59 V89");

    // With the titles in order the last row is Vehiculo, so V89 is taken.
    clerk.click("last");
    clerk.click("continue");
    EXPECT_EQ(clerk.text("txtcodigo"), "V89");
    clerk.keys("{F3}");
    clerk.click("exit");
    EXPECT_EQ(clerk.text("txtcodigo"), "");
    clerk.keys("{Esc}");
}

TEST_F(CauseDialogs, EachDialogLeavesTheMainWindowRoundItOnTheSmallestDisplay) {
    // The main window's room on a display of 1024x768, below its title and menus, less a margin on each side.
    const QSize room(1024 - 2 * 8, 728 - 2 * 8);
    // The margins leave 1008 by 712. The window on top of the desk is measured by its size hint,
    // so the check has to follow each dialog as it opens.
    const auto expectRoom = [&] {
        const QSize wanted = clerk.desk.top()->sizeHint();
        EXPECT_TRUE(wanted.width() <= room.width() && wanted.height() <= room.height())
            << clerk.screen().toStdString() << " " << wanted.width() << "x" << wanted.height();
    };
    clerk.start([&] { static_cast<void>(mestra(clerk.desk, "I219", "Infarto AGUDO")); });
    expectRoom();
    clerk.keys("n");
    askExternalCause();
    expectRoom();
    clerk.keys("{F3}");
    expectRoom();
    clerk.keys("{Esc}{Esc}");
    EXPECT_TRUE(given);
}

TEST_F(CauseDialogs, ASelectionAsksItsQuestionsOnTheScreenAndNoIsTheDefault) {
    Selection selection;
    clerk.start([&] { selection = selectCause(clerk.desk, site, {"A35", "W19", "G409"}); });
    EXPECT_EQ(clerk.messageTitle(), "ESCLARECIMIENTO");
    // A question about the certificate stops what was typed ahead: it is answered once the clerk has read it.
    clerk.rest();
    clerk.keys("{Enter}");
    EXPECT_EQ(selection.cbasica, "A35");

    clerk.start([&] { selection = selectCause(clerk.desk, site, {"S062"}); });
    clerk.rest();
    // Esc with nothing typed gives Y349 as the external cause, which becomes cbasica, while
    // CCBASICA keeps the injury.
    clerk.keys("{Esc}");
    EXPECT_EQ(selection.cbasica, "Y349");
    EXPECT_EQ(selection.CCBASICA, "S062");
}

} // namespace
} // namespace quorvane::causes
