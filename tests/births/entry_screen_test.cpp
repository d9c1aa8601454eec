/*
 * Drives the birth entry screen by keys and mouse, and checks the cursor, the messages, the boxes
 * and the stored rows. Each test begins on a new, empty form with the cursor in its number. Many
 * go on with keyed::upToDeclarant, after which one digit or {Alt+G} asks whether to save and "\n"
 * says yes. The tests of failed saves also read the counter in correla, from which a birth gets
 * its number.
 */
#include "birth_screens.h"
#include "support/unwritable.h"
#include "table/file_names.h"

namespace quorvane::births {
namespace {

using site::correla;

class BirthEntry : public BirthScreens {
protected:
    BirthEntry() {
        open("frmingreso_32");
        clerk.keys("{Alt+N}");
    }

    // Opens the table at each call, so it counts what is stored by then and not what the screen
    // holds.
    table::RecordNumber rows() const { return site.open(nacidviv).size(); }
};

TEST_F(BirthEntry, TheDeclarantSavesAndTheRecordStaysInViewUntilTheNext) {
    EXPECT_EQ(clerk.clipped(), QStringList());
    clerk.keys(keyed::upToDeclarant + "2");
    EXPECT_EQ(clerk.dismiss(), "Seguro de Grabar");
    // The row is already there when the message with its number comes up; dismissing that message
    // is not part of the save.
    EXPECT_EQ(rows(), 1U);
    EXPECT_EQ(clerk.dismiss(), "Registro 01000001-00000001 Grabado");
    EXPECT_EQ(clerk.cursor(), "cmdNuevo");
    EXPECT_EQ(clerk.text("TxtNumLote"), "000001");
    EXPECT_EQ(clerk.text("txtdeslocalidad"), "VISTA ALEGRE");
    EXPECT_TRUE(clerk.shows("txtsexo"));
    EXPECT_FALSE(clerk.enabled("txtsexo"));

    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "txtnumformat");
    for (const char* emptied : {"TxtNumReg", "txtsexo", "_1/Text1", "txtdeslocalidad", "txtDesconpa"})
        EXPECT_EQ(clerk.text(emptied), "") << emptied;
    // A new form is not blank everywhere: this box starts at 1.
    EXPECT_EQ(clerk.text("_18/Text9"), "1");
}

TEST_F(BirthEntry, StandsWholeOnTheSmallestDisplayWithTheMainWindowRoundIt) {
    // At 1024x768 the main window, maximized, leaves its screens this much under its title and its menus; and the
    // clerk sees that the screen is whole by the main window's background on every side of it.
    constexpr QSize room(1024, 729);
    constexpr int background = 12;
    // The pages are one size, that of the larger.
    const QSize wanted = clerk.desk.top()->sizeHint();
    // With 12 of background on both sides, the screen may ask for at most 1000 by 705.
    EXPECT_LE(wanted.width(), room.width() - 2 * background);
    EXPECT_LE(wanted.height(), room.height() - 2 * background);
}

TEST_F(BirthEntry, OneGestureAsksOnceHoweverItLeavesTheDeclarant) {
    clerk.keys(keyed::upToDeclarant);
    const std::function<void()> gestures[] = {[&] { clerk.keys("{Alt+G}"); }, [&] { clerk.click("CMDGRABAR"); },
                                              [&] { clerk.keys("{Tab}"); }};
    // Each gesture both leaves the declarant's box and asks to save, so it could bring the
    // question twice. {Alt+N} answers no, and an empty message afterwards shows that no second
    // question was waiting.
    for (const auto& gesture : gestures) {
        clerk.click("txtcoddecla");
        gesture();
        EXPECT_EQ(clerk.message(), "Seguro de Grabar");
        clerk.keys("{Alt+N}");
        EXPECT_EQ(clerk.message(), "");
        EXPECT_EQ(clerk.cursor(), "CMDGRABAR");
    }
    // The first "\n" agrees to save and the second closes the message with the number. The
    // declarant was never typed, and the birth is stored with that cell empty.
    clerk.keys("{Shift+Tab}{Alt+G}\n\n");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(rows(), 1U);
    EXPECT_EQ(stored(nacidviv.inccoddecl), "");
}

TEST_F(BirthEntry, ASaveThatCannotBeDoneKeepsWhatWasTyped) {
    clerk.keys(keyed::upToDeclarant);
    // What follows each refusal is the next certificate typed ahead, which must not land in this one.
    const QString nextOne = "\n{Alt+N}1";
    {
        // First only the counter's row is held, then its whole table. Each hold ends with its
        // braces, so the last save finds the counter free.
        const auto held = site.lockOnlyRow(correla);
        clerk.keys("2\n" + nextOne);
        EXPECT_THAT(clerk.dismiss().toStdString(), testing::StartsWith("El registro no se grabó."));
    }
    {
        const auto restoring = site.openExclusive(correla);
        clerk.keys("{Alt+G}\n" + nextOne);
        EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr("correla"));
    }
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(rows(), 0U);
    // The typed birth is still on the screen and can be saved without typing it again. It gets
    // number 1, so the two refusals used up none.
    clerk.keys("{Alt+G}\n");
    EXPECT_EQ(clerk.message(), "Registro 01000001-00000001 Grabado");
    EXPECT_EQ(stored(nacidviv.insnombr), "INÉS");
}

TEST_F(BirthEntry, ASaveThatFailsAfterItsNumberWasTakenGivesItToTheNextBirth) {
    const std::filesystem::path register_ = table::resolveCase(site.crutadata() / nacidviv.file());
    clerk.keys(keyed::upToDeclarant);
    // Between the start and the save the register has become one that this login may only read.
    std::optional<tests::Unwritable> frozen(register_);
    if (!*frozen)
        GTEST_SKIP() << "this machine's disk keeps no file from root";
    clerk.keys("2\n");
    EXPECT_EQ(clerk.dismiss(),
              "No se pudo leer o escribir el archivo " + text::fromPath(register_) + ": no hay permiso.");
    // The counter holds the number that the next birth will get: 1 after the failed save, and 2
    // once a birth is stored as 00000001.
    EXPECT_EQ(site.cell(correla, 1, correla.corrregnum), "1");
    EXPECT_EQ(rows(), 0U);

    frozen.reset();
    clerk.keys("{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 01000001-00000001 Grabado");
    EXPECT_EQ(stored(nacidviv.codregistr), "00000001");
    EXPECT_EQ(site.cell(correla, 1, correla.corrregnum), "2");
}

TEST_F(BirthEntry, AFormStoredElsewhereMeanwhileStopsTheSaveOnItsPage) {
    clerk.keys(keyed::upToDeclarant);
    // The same number that keyed::newborn typed. It was free when the cursor left its box, so only
    // the check made on saving can find it taken, and the screen has to turn back from the
    // declarant to the page of that box.
    site.addRecord(site::births, {{nacidviv.numformat, "010500001"}});
    clerk.keys("2\n");
    EXPECT_EQ(clerk.dismiss(), "Numero de Ficha ya existe");
    EXPECT_EQ(clerk.cursor(), "txtnumformat");
    EXPECT_TRUE(clerk.shows("txtnumformat"));
    EXPECT_EQ(site.cell(correla, 1, correla.corrregnum), "2");
}

TEST_F(BirthEntry, ARefusedBoxKeepsTheCursorAndSaysWhy) {
    const struct {
        const char* box;
        const char* keys;
        const char* said;
    } cases[] = {
        {"txtnumformat", "0105\n", "Numero de Ficha Invalido\nDebe tener 9 digitos"},
        {"txtsexo", "3", "Tipo de Sexo Invalido.\n(solo 1=Hombre o 2=Mujer)"},
        {"txtpeso", "499\n", " Peso Invalido\n No esta dentro del rango (de  500gr a 6000gr )"},
        {"txtcodsitocu", "\n", " Codigo de Sitio Ocurrencia Invalido"},
        {"txtdurapar", "45", " Duracion de Embarazo Invalido\n No esta dentro del rango (de 22sem a 44sem )"},
        {"txtedad", "56", " Edad Invalida.\n No esta dentro del rango (de 10años a 55 años )"},
        {"_14/Text1", "00", "Codigo de Departamento invalido"},
        {"_15/Text1", "0077", "CONTINENTE NO EXISTE"},
        {"_18/Text8", "2\n",
         "El total de embarazos no puede ser mayor que\nla suma de NºHijos,NºFallecidos y NºAbortos"},
        {"_18/Text10", "16", " Numero de Hijos Fallecidos Invalido\n No esta dentro del Rango( 0-15)"},
    };
    // Keys that end in "\n" are too short to fill their box and must leave it by hand; the others
    // are checked as soon as the box is full. So 499 needs the "\n" in a box that takes four
    // digits, and 45 does not.
    for (const auto& [box, keys, said] : cases) {
        clerk.rest();
        // The case before has left the cursor in a refused box, so the pointer goes over
        // cmdcancelar before the clicks that take the cursor elsewhere.
        clerk.hover("cmdcancelar");
        clerk.click("Cont9/Text3");
        clerk.click(box);
        clerk.keys(keys);
        EXPECT_EQ(clerk.validation(), said);
    }
}

TEST_F(BirthEntry, UpAndEscLeaveABoxUncheckedButNotTheLocality) {
    // The "\n" passes the empty number, and 3 is no valid sex. {Up} goes back all the same, and
    // later {Esc} takes the refusal away.
    clerk.keys("\n3");
    clerk.rest();
    clerk.keys("{Up}");
    EXPECT_EQ(clerk.cursor(), "txtnumformat");
    clerk.keys("\n\n");
    clerk.rest();
    clerk.keys("{Esc}");
    EXPECT_EQ(clerk.validation(), "");
    EXPECT_EQ(clerk.cursor(), "txtsexo");
    clerk.keys("{Esc}\n");
    EXPECT_EQ(clerk.message(), "Seguro de Cancelar");
    // After the answer no, the keys are 1, 05, 03, 2024 and 010101, then 77 in the locality's
    // code. There even {Up} is checked.
    clerk.keys("{Alt+N}10503202401010177{Up}");
    EXPECT_EQ(clerk.validation(), "Codigo de Centro Poblado\nNo Existe");

    clerk.rest();
    clerk.keys("{Backspace}{Esc}\n\n");
    EXPECT_EQ(clerk.cursor(), "cmdNuevo");
    // A cancelled form is blank in this box too, unlike a new one, which has 1 in it.
    EXPECT_EQ(clerk.text("_18/Text9"), "");
    EXPECT_EQ(rows(), 0U);
}

TEST_F(BirthEntry, UpPassesBackThroughAnEmptyResidence) {
    clerk.click("_14/Text2");
    // Both moves go through although nothing was typed; the next "\n", in the empty province, is
    // refused.
    clerk.keys("{Up}\n");
    EXPECT_EQ(clerk.cursor(), "Text2");
    clerk.keys("\n");
    EXPECT_EQ(clerk.validation(), "Codigo de Provincia Invalido\nNo corresponde a Departamento");
}

TEST_F(BirthEntry, TheChildrenOfOneDeliveryAreOnePregnancy) {
    const struct {
        const char* type;
        const char* suggestedAlive;
        const char* totalWithThreeAlive;
    } cases[] = {{"2", "2", "2"}, {"4", "4", "2"}, {"3", "3", "1"}, {"1", "1", "3"}};
    // Three living children count as three pregnancies after a single birth, as two when two of
    // them came in this delivery, and as one when all three did.
    for (const auto& [type, suggestedAlive, total] : cases) {
        clerk.click("txtcodtipar");
        clerk.keys(QString(type) + "1");
        EXPECT_EQ(clerk.text("_18/Text9"), suggestedAlive);
        clerk.hover("cmdcancelar");
        clerk.click("_18/Text9");
        clerk.keys("3");
        EXPECT_EQ(clerk.text("_18/Text8"), total) << type;
    }
}

TEST_F(BirthEntry, SearchesFillTheBoxesAndSendTheCursorOn) {
    // In each search the text narrows the list and the "\n"s take an entry. The cursor then goes
    // to the next box still to be filled: the second search gives the locality's name as well, so
    // it lands on the weight.
    clerk.keys("\n105032024{F2}PEÑA\n\n");
    EXPECT_EQ(clerk.text("_3/txtDsttdscl"), "PEÑA DORADA");
    EXPECT_EQ(clerk.cursor(), "txtcodloca");
    clerk.keys("{F2}PEÑA\n\n");
    EXPECT_EQ(clerk.cursor(), "txtpeso");
    clerk.keys("3200" + keyed::delivery + "Ruiz\n\n\n991\n01019900{Up}{F2}ESPA\n\n");
    EXPECT_EQ(clerk.text("_15/txtDsttdscl"), "ESPAÑA");
    clerk.keys("{F2}{End}\n");
    EXPECT_EQ(clerk.cursor(), "txtcodesconyu");
    clerk.keys("2\n\n\n\n\n\n\n{F2}HOSPITAL REGIONAL DE ALTA\n\n");
    EXPECT_EQ(clerk.text("txttipoesta"), "HOSPITAL");
    clerk.keys("\n" + keyed::inscription + "1\n");

    // The screen shows the names that were found; the stored row must have their codes.
    const std::pair<table::Column, const char*> expected[] = {
        {nacidviv.a5codesta, "0101030001"}, {nacidviv.a13codni, "99"},  {nacidviv.a14rhmdist, "99"},
        {nacidviv.a15lnmdist, "07"},        {nacidviv.a16codoma, "09"}, {nacidviv.a19codest, "0100000001"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(stored(column), value) << column.name();
}

TEST_F(BirthEntry, AfterAPlaceSearchADepartmentEmptiesNothingUntilTheWeightIsLeft) {
    // Three {Up}s lead from the locality back to the department, where a search is opened and left
    // without a choice. Typing 02 there keeps the district; once the weight has been passed,
    // typing a department empties it.
    clerk.keys("\n105032024010101{Up}{Up}{Up}{F2}{Esc}02");
    EXPECT_EQ(clerk.text("_3/Text3"), "01");
    clerk.keys("\n\n\n\n3200");
    clerk.hover("cmdcancelar");
    clerk.click("_3/Text1");
    clerk.keys("01");
    EXPECT_EQ(clerk.text("_3/Text3"), "");
}

TEST_F(BirthEntry, ANameTypedByHandHasNoCode) {
    clerk.keys("\n1050320240101010101010002"
               "{End}x");
    EXPECT_EQ(clerk.text("txtdeslocalidad"), "VISTA ALEGREX");
    EXPECT_EQ(clerk.text("txtcodloca"), "");
    // The name already has 13 characters, so only 27 of the 50 fit in its 40.
    clerk.keys(QString(50, 'y'));
    EXPECT_EQ(clerk.text("txtdeslocalidad").size(), 40);
}

TEST_F(BirthEntry, NoBoxTakesMoreThanItsColumnHolds) {
    const struct {
        const char* box;
        table::Column column;
        char typed = 'y';
    } cases[] = {
        {"Cont9/Text3", nacidviv.a10apllptm},
        {"Cont9/Text4", nacidviv.a10apllmtm},
        {"Cont9/Text5", nacidviv.a10nommadr},
        {"personaatendioparto/Text1", nacidviv.a19patappa},
        {"personaatendioparto/Text11", nacidviv.a19patapma},
        {"personaatendioparto/Text13", nacidviv.a19patnomb},
        {"lugardeatencion", nacidviv.a19adirecc},
        {"datosincripcion/Cont1/Text1", nacidviv.insappat},
        {"datosincripcion/Cont1/Text11", nacidviv.insapmat},
        {"datosincripcion/Cont1/Text2", nacidviv.insnombr},
        {"datosincripcion/Cont3/Text3", nacidviv.incnlibro, '7'},
        {"datosincripcion/Cont3/Text4", nacidviv.insnacta, '7'},
    };
    for (const auto& [box, column, typed] : cases) {
        clerk.hover("cmdcancelar");
        if (!clerk.shows(box))
            clerk.keys("{PgDown}");
        clerk.click(box);
        // 70 characters are more than any of these columns holds, so the box must stop exactly at
        // the column's width. Book and record numbers get digits instead of letters.
        clerk.keys(QString(70, typed));
        EXPECT_EQ(clerk.text(box).size(), column.width()) << box;
    }
}

} // namespace
} // namespace quorvane::births
