/*
 * Types causes, intervals and the basic cause into the second page of a new certificate and
 * follows the cursor, the questions and the messages. A coded line leads from its code, by way of
 * a confirmation, to its interval. The basic cause is either typed or derived with F4 from the
 * lines, and an injury leads on to a question about its external cause. Each test starts with a
 * man, because codes and intervals are judged by sex and age.
 */
#include "deaths/death_screens.h"

namespace quorvane::deaths {
namespace {

class SecondPage : public DeathScreens {
protected:
    SecondPage() {
        begin();
        type("txtsexo", keyed::man);
    }
};

TEST_F(SecondPage, ACodedLineIsConfirmedUnlessItsAgeWasDoubtedOrThePointerCrossedIt) {
    type("txtcie10a", "j189");
    EXPECT_EQ(clerk.screen(), "mestra");
    // Answering no returns to the code without a refusal. Enter then asks again, and an interval
    // left empty after "s" becomes "Ignorado".
    clerk.keys("n");
    EXPECT_EQ(clerk.cursor(), "txtcie10a");
    EXPECT_EQ(clerk.validation(), "");
    clerk.rest();
    clerk.keys("\ns\n");
    EXPECT_EQ(texts({"txtcie10a", "tla"}), "J189|Ignorado");

    type("txtcie10b", "P220");
    // The doubt about the age takes the place of the confirmation: once dismissed, the cursor is
    // already at the interval.
    EXPECT_TRUE(clerk.dismiss().startsWith(" Codigo 'P220 es poco probable para la edad de 70 Años"));
    EXPECT_EQ(clerk.cursor(), "tlb");

    type("txtcie10c", "I10");
    // Crossing the next line with the pointer lets I10 through without the question.
    clerk.hover("txtcie10d");
    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "tlc");
}

TEST_F(SecondPage, APickedCodeGoesOnToItsIntervalOrWaitsInSilence) {
    type("txtcie10a", "{F2}tumor maligno del ovario\n\n");
    EXPECT_EQ(clerk.text("txtcie10a"), "C56");
    // C56 does not suit a man, so the picked code stays in its box without a message. C61 suits
    // him and gets the usual confirmation.
    EXPECT_EQ(clerk.cursor(), "txtcie10a");
    EXPECT_EQ(clerk.validation(), "");

    clerk.keys("{F2}tumor maligno de la prostata\n\n"
               "s");
    EXPECT_EQ(clerk.text("txtcie10a"), "C61");
    EXPECT_EQ(clerk.cursor(), "tla");
}

TEST_F(SecondPage, AnIntervalIsJudgedOnlyAfterTyping) {
    type("tla", "71\n");
    EXPECT_EQ(clerk.validation(),
              " El tiempo de la enfermedad es mayor que la edad\n especificada  70A (verifique informacion)");
    EXPECT_EQ(clerk.text("tla"), "71 Años");
    clerk.rest();
    // Tab tlb is passed with Enter alone and must stay empty, unlike an interval reached after a
    // code.
    clerk.keys("3m\n{Up}\n\n\n\n");
    EXPECT_EQ(texts({"tla", "tlb"}), "3 Meses|");
    EXPECT_EQ(clerk.cursor(), "txtcausac");
}

TEST_F(SecondPage, TheNextRecordIsNotJudgedByTheSexAndAgeOfTheLast) {
    clerk.keys("{Esc}\n\n{Alt+N}");
    // The new record has no sex yet, so C56 gets the confirmation. Had the man been remembered, it
    // would have been refused.
    type("txtcie10a", "C56\n");
    EXPECT_EQ(clerk.screen(), "mestra");
    clerk.keys("s"
               "1d\n");
    EXPECT_TRUE(clerk.validation().contains("especificada   0 "));
}

TEST_F(SecondPage, ThePointerOverALetterDescribesItsCode) {
    type("txtcie10a", "I219\n");
    clerk.hover("lblCauB");
    EXPECT_FALSE(clerk.shows("cntcie10"));
    clerk.hover("lblCauA");
    EXPECT_TRUE(clerk.shows("cntcie10"));
    EXPECT_TRUE(clerk.text("cntcie10/description").startsWith("Infarto agudo del miocardio"));
    clerk.keys("\n");
    EXPECT_FALSE(clerk.shows("cntcie10"));
}

TEST_F(SecondPage, F4ClosesTheGapsAndTakesTheExternalCauseOfAnInjury) {
    type("txtcausac", "trauma\nS069\n"
                      "2d\n"
                      "{F4}");
    EXPECT_EQ(clerk.screen(), "frmdefingreso_25") << "there is no chain without line a)";
    EXPECT_EQ(clerk.text("txtcie10c"), "S069");

    // Line b is still empty between a and c. F4 moves c up with its wording, code and interval
    // before it asks for the external cause, so {Esc} leaves the gap closed and the basic cause
    // empty.
    type("txtcausaa", "edema\nS061\n\n"
                      "{F4}");
    ASSERT_EQ(clerk.screen(), "cbext");
    clerk.keys("{Esc}");
    EXPECT_EQ(texts({"txtcausab", "txtcie10b", "tlb", "txtcausac", "txtcie10c", "tlc"}), "trauma|S069|2 Días|||");
    EXPECT_EQ(clerk.text("txtcausabasica"), "");

    clerk.keys("{F4}w19\n");
    EXPECT_EQ(clerk.text("txtcausabasica"), "W19");
    EXPECT_NE(clerk.text("txtdescausabasica"), "");
    EXPECT_FALSE(clerk.shows("CNTCAUSA"));
}

TEST_F(SecondPage, AnInjuryAsBasicCauseGivesWayToItsExternalCause) {
    type("txtcausabasica", "S069");
    clerk.rest();
    // The refused injury holds the cursor: even the shortcut for a new record does not leave the
    // box.
    clerk.keys("{Alt+N}");
    EXPECT_EQ(clerk.cursor(), "txtcausabasica");
    clerk.keys("\n");
    clerk.rest();
    // {Esc} declines the external cause. The injury then stays as basic cause, line d stays empty
    // and the cursor goes on.
    clerk.keys("\n{Esc}");
    EXPECT_EQ(texts({"txtcausabasica", "txtcie10d"}), "S069|");
    EXPECT_EQ(clerk.cursor(), "txtcodviole");

    clerk.keys("{Up}\n");
    clerk.rest();
    clerk.keys("\nw19\n");
    EXPECT_EQ(texts({"txtcausabasica", "txtcie10d"}), "W19|W19");
    EXPECT_EQ(clerk.text("txtcausad"), clerk.text("txtdescausabasica"));
    clerk.keys("\n");
    // An external cause without a type of violent death brings a reminder and no more, for the
    // cursor moves on once it is dismissed.
    EXPECT_EQ(clerk.dismiss(), " Deberia especificar la muerte violenta'\nPor elegirW19' como causa basica");
    EXPECT_EQ(clerk.cursor(), "txtcodauto");
}

TEST_F(SecondPage, ACodeThatIsNotToBeUsedIsRefusedAsBasicCause) {
    type("txtcausabasica", "e890");
    EXPECT_EQ(clerk.validation(), " Codigo 'E890' No debe utlizarse\nTeclee algo para regresar y modificar");
}

} // namespace
} // namespace quorvane::deaths
