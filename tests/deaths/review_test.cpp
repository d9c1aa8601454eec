/*
 * Works the quality control screens by keystrokes and checks lists, counts and corrections against
 * the table. Records are added before the screen is opened, because opening it raises the flags on
 * which the filters rely. A correction passes from the typed code through the check and a question
 * to the save, which stores the new cause together with the mark ctrlmodif. The helpers turn a
 * grid, a group of boxes or a record into one string, so that a single comparison covers them.
 */
#include "catalogs/icd_catalog.h"
#include "deaths/death_screens.h"
#include "forms/grid.h"
#include "text/spanish.h"

namespace quorvane::deaths {
namespace {

class Review : public DeathScreens {
protected:
    /// A man of seventy, but for what `cells` do to him.
    table::RecordNumber add(const char* cause, tests::Cells cells = {}) {
        // The defaults go in front, so that a cell of the caller with the same column comes later
        // and wins, as with the unit "9" over "1".
        cells.insert(cells.begin(), {{defunciones.cd63caubas, cause},
                                     {defunciones.da31sexo, "1"},
                                     {defunciones.da32edad, 70},
                                     {defunciones.da32tiem, "1"}});
        return site.addRecord(site::deaths, cells);
    }

    /// A record in which every column of the screen has something to show.
    void addFullRecord() {
        // Line c has a code without wording and line d has neither, so the full record also tests
        // how an empty cell and an unknown code are shown.
        add("O721", {{defunciones.numserie, "010000777"},
                     {defunciones.id21nombre, "ROSA"},
                     {defunciones.id22apepat, "QUISPE"},
                     {defunciones.id23apemat, "MAMANI"},
                     {defunciones.lf56fecha, "14/06/2024"},
                     {defunciones.da33conyu, "2"},
                     {defunciones.rg11dpto, "01"},
                     {defunciones.rh42dpto, "02"},
                     {defunciones.lf51dpto, "77"},
                     {defunciones.da35codocu, "601"},
                     {defunciones.lf57codsit, "2"},
                     {defunciones.cd63ciea, "R571"},
                     {defunciones.cd63cieade, "choque"},
                     {defunciones.cd63ina, "2 Horas"},
                     {defunciones.cd63cieb, "I10"},
                     {defunciones.cd63ciebde, "tension"},
                     {defunciones.cd63ciec, "U999"},
                     {defunciones.cd63cief, "E86"},
                     {defunciones.cd63ciefde, "sed"},
                     {defunciones.cd64codvio, "2"},
                     {defunciones.dp71med, "1"},
                     {defunciones.cd61cocer, "3"},
                     {defunciones.dp72nombre, "ANA PAZ"},
                     {defunciones.dp73dni, "12345678"},
                     {defunciones.dp74cmp, "4321"},
                     {defunciones.dp76profes, "CIRUJANA"}});
    }

    void review() { open("frmcontrolcal6"); }

    // The path names the screen, so that the grid is still found when other screens with a Grid1
    // have been opened.
    [[nodiscard]] forms::Grid& grid() const { return clerk.find<forms::Grid>("frmcontrolcal6/Grid1"); }

    [[nodiscard]] QString counts() const {
        return texts({"lblfiltro", "txttotreg", "lblopcionfiltro", "TXTTOTFIL", "TXTTOTGEN", "TXTMOD", "TXTPORMOD"});
    }

    /// The numbers of the records listed, without their zeros.
    [[nodiscard]] QString listed() const {
        QStringList numbers;
        for (int row = 0; row < grid().count(); ++row)
            numbers << QString::number(grid().cell(row, 0).toInt());
        return numbers.join(' ');
    }

    [[nodiscard]] QString firstRow() const {
        // Looks the grid up by its bare name, because the same helper reads frmcontrolcal5. The
        // width comes from the model for that reason: the expected rows have 20 cells on one
        // screen and 16 on the other.
        const auto& shown = clerk.find<forms::Grid>("Grid1");
        QStringList cells;
        for (int column = 0; column < shown.model()->columnCount(); ++column)
            cells << shown.cell(0, column);
        return cells.join('|');
    }

    [[nodiscard]] QString cause(table::RecordNumber record) const {
        // Joins the code and the correction mark, so that "I219 corrected" proves both were saved
        // and a plain "R99" that neither was.
        return stored(record, {defunciones.cd63caubas}) +
               (site.open(defunciones).read(record).logical(defunciones.ctrlmodif) ? " corrected" : "");
    }
};

TEST_F(Review, ShowsTheCurrentRecordWithItsLookUps) {
    addFullRecord();
    review();
    EXPECT_EQ(clerk.clipped(), QStringList());
    EXPECT_EQ(firstRow(), "00000001|010000777|ROSA|QUISPE|MAMANI|14/06/2024|HOMBRE|CASADO(A)|70|AÑOS|ALTAVEGA|"
                          "BAHIA SERENA||O721|R571|I10|U999||AGRICULTURA Y PESCA|DOMICILIO");
    EXPECT_EQ(texts({"txtcau_a", "txtdes_a", "txtina", "txtcau_f", "txtdes_f", "Muerteviolenta", "certificadopor"}),
              "R571|choque|2 Horas|E86|sed|SUICIDIO|MEDICO");
    // The limits 010A and 054A are the 10 and 54 years that the check on corrections names for
    // O721.
    EXPECT_EQ(texts({"txtcau_bas", "txtminedad", "txtmaxedad", "TXTESTADO", "txtdisa", "txtdesdisa"}),
              "O721|010A|054A|No Modificado|01|DISA ALTAVEGA");
    EXPECT_EQ(texts({"txtcertifica", "txtnombre", "txtcmp", "txtdni", "txtprofesion"}),
              "TECNICO DE SALUD|ANA PAZ|4321|12345678|CIRUJANA");

    // The first screen is closed before the next is opened, so that the bare name Grid1 means the
    // grid of frmcontrolcal5.
    clerk.keys("{Alt+S}");
    open("frmcontrolcal5");
    EXPECT_EQ(firstRow(),
              "00000001|010000777|14/06/2024|HOMBRE|70|AÑOS|BAHIA SERENA|R571|I10|U999||O721|choque|tension||");
}

TEST_F(Review, ThePointerOnACodeShowsItsTitle) {
    addFullRecord();
    review();
    for (const char* hiding : {"txtcau_d", "txtdes_a", "Grid1"}) {
        clerk.hover("txtcau_b");
        // U999 has no title, and passing over it must leave the panel with I10 in place instead of
        // emptying it. The three targets in the loop do close it, and the next round has to bring
        // it back.
        clerk.hover("txtcau_c"); // not in the catalog
        EXPECT_TRUE(clerk.shows("Cont6"));
        EXPECT_EQ(clerk.text("Cont6/codigo"), "I10");
        EXPECT_TRUE(clerk.text("Cont6/descripcion").contains("esencial", Qt::CaseInsensitive));
        clerk.hover(hiding);
        EXPECT_FALSE(clerk.shows("Cont6")) << hiding;
    }
}

TEST_F(Review, EachFilterListsAndCountsItsRecords) {
    add("I219");
    add("S000");
    // I219 deserves no flag of its own. It is listed under its filter because the flag was set
    // beforehand, and as corrected because of ctrlmodif.
    add("I219", {{defunciones.ctrlnobas, 1}, {defunciones.ctrlmodif, true}});
    add("I469");
    review();
    EXPECT_EQ(counts(), "Total de Registros|4|Todos los Registros||||");
    EXPECT_EQ(listed(), "1 2 3 4");

    // {Shift+Tab} leaves the grid for the filters. Going up from all records, they come in the
    // order age or sex, trivial, not basic. The first of these finds nothing, so the grid and the
    // cause box must be empty.
    clerk.keys("{Shift+Tab}{Up}");
    EXPECT_EQ(counts(), "Total de Registros(Sin Relacion Edad)|0|Sin Relacion(Edad/Sexo)|0|4|0|0");
    EXPECT_EQ(listed() + clerk.text("txtcau_bas"), "");
    clerk.keys("{Up}");
    EXPECT_EQ(counts(), "Total de Registros(Triviales)|1|Causas Triviales|1|4|0|1");
    clerk.keys("{Up} ");
    // The last four values are the records under the filter, all records, those corrected and
    // those still to do: 3, 4, 1 and 3 - 1 = 2.
    EXPECT_EQ(counts(), "Total de Registros(No Causa Basica)|3|No Causa Basica|3|4|1|2");
    EXPECT_EQ(listed(), "2 3 4");
    EXPECT_EQ(clerk.cursor(), "Grid1");

    // Moves one row down, from record 2 to record 3, the one already corrected.
    clerk.click("Command6");
    EXPECT_EQ(texts({"txtcau_bas", "TXTESTADO"}), "I219|Modificado");
    EXPECT_TRUE(clerk.shows("imgok"));
    clerk.keys("{Shift+Tab}{Down}{Down}{Down}");
    EXPECT_EQ(counts(), "Total de Registros|4|Todos los Registros||||");
}

TEST_F(Review, ACorrectionChangesOnlyTheCauseAndIsCountedUnderEachOfItsFaults) {
    add("I469");
    const auto record = add("S000", {{defunciones.estado, "E"}, {defunciones.fecmodreg, "01/01/2024"}});
    review();
    // Read after the screen was opened, so the flags raised at opening are already in it. Just the
    // cause and ctrlmodif remain to be set before the bytes are compared, and the state "E" and
    // the old date must survive.
    table::Row expected = site.open(defunciones).read(record);
    // Three steps up choose the causes that are not basic, and {Down} goes from I469 to S000.
    // Enter on the unchanged code is refused too.
    clerk.keys("{Shift+Tab}{Up}{Up}{Up}\n{Down}{Alt+M}\n");
    EXPECT_EQ(clerk.validation(), " Codigo 'S000' No puede ser Causa Basica\n Teclee algo para regresar y modificar");
    // One enabled control is enough to fail this: while a correction is open, neither the row nor
    // the filter may change.
    EXPECT_FALSE(clerk.enabled("Grid1") || clerk.enabled("opcionfiltro") || clerk.enabled("Command5"));

    clerk.rest();
    clerk.keys("c61");
    const QString title = catalogs::IcdCatalog(site).describe("C61");
    EXPECT_EQ(clerk.text("txtdes_bas"), text::upper(title));
    clerk.keys("\n\n");
    EXPECT_EQ(clerk.message(), "Seguro de Grabar");
    // Answering no must leave the table alone, and the same code can then be saved with {Alt+G}.
    clerk.keys("{Alt+N}");
    EXPECT_EQ(cause(record), "S000");
    clerk.keys("{Alt+G}\n");

    expected.set(defunciones.cd63caubas, "C61").set(defunciones.ctrlmodif, true);
    EXPECT_EQ(site.open(defunciones).read(record).bytes(), expected.bytes());
    EXPECT_EQ(clerk.cursor(), "Grid1");
    // Counted from 0, column 13 holds the basic cause, so the grid shows the new code without
    // being opened again.
    EXPECT_EQ(grid().cell(grid().currentRow(), 13), "C61");
    EXPECT_EQ(texts({"txtdes_bas", "TXTESTADO", "TXTTOTFIL", "TXTMOD", "TXTPORMOD"}), title + "|Modificado|2|1|1");
    // S000 was flagged as not basic and as trivial. The flags outlast the correction, so it counts
    // as done here as well: 1 record, 1 corrected, 0 to do.
    clerk.keys("{Shift+Tab}{Down}");
    EXPECT_EQ(texts({"TXTTOTFIL", "TXTMOD", "TXTPORMOD"}), "1|1|0");
}

TEST_F(Review, ACodePickedWithF2WaitsInTheBoxAndAnAgeThatWasNotStatedIsStoredAsZero) {
    const auto record = add("R99", {{defunciones.da32tiem, "9"}});
    review();
    // The two Enters end the search and bring the code back, but do not save it. The cursor waits
    // in the box until {Alt+G}.
    clerk.keys("{Alt+M}{F2}tumor maligno de la prost\n\n");
    EXPECT_EQ(clerk.cursor(), "txtcau_bas");
    EXPECT_EQ(clerk.text("txtcau_bas"), "C61");
    EXPECT_TRUE(clerk.text("txtdes_bas").startsWith("tumor maligno de la pr", Qt::CaseInsensitive));
    clerk.keys("{Alt+G}\n");
    // The record was added with age 70 and unit "9". Saving the cause sets the age to 0 and keeps
    // the unit.
    EXPECT_EQ(stored(record, {defunciones.cd63caubas, defunciones.da32edad, defunciones.da32tiem}), "C61|0|9");
}

TEST_F(Review, ARefusedCodeCanBeGivenUpButNotSavedByWayOfCancelar) {
    const auto record = add("R99");
    review();
    const forms::Action waysOut[] = {[&] { clerk.keys("{Esc}"); }, [&] { clerk.keys("{Alt+C}"); },
                                     [&] { clerk.click("cmdcancela"); }};
    for (const auto& giveUp : waysOut) {
        clerk.keys("{Alt+M}q7");
        // The pointer crosses the cancel button before the save is clicked. That must not let the
        // refused code slip through to the question, so the message has to stay empty.
        clerk.hover("cmdcancela");
        clerk.click("cmdgrabar");
        EXPECT_EQ(clerk.message(), "");
        EXPECT_TRUE(clerk.validation().startsWith(" Codigo CIE-10 'Q7' no existe"));
        EXPECT_EQ(clerk.cursor(), "txtcau_bas");
        clerk.rest();
        giveUp();
        EXPECT_EQ(clerk.cursor(), "Grid1");
        // Both texts are joined, so the old code must be back and no refusal may remain.
        EXPECT_EQ(clerk.text("txtcau_bas") + clerk.validation(), "R99");
        EXPECT_EQ(cause(record), "R99");
    }
}

TEST_F(Review, TheSaveKeepsAndHeedsWhatAnotherWorkstationChangedMeanwhile) {
    const auto record = add("R99");
    review();
    clerk.keys("{Alt+M}C61{Alt+G}");
    // The other workstation writes while the question is open. C61 suited the man that was read,
    // but the Enter below must check it against the stored sex, now "2", and refuse it.
    site.change(defunciones, record, {{defunciones.da31sexo, "2"}, {defunciones.da32edad, 71}});
    clerk.keys("\n");
    EXPECT_EQ(clerk.validation(), " 'C61' es incompatible con el sexo 'Femenino'\n verifique informacion ");
    EXPECT_EQ(cause(record), "R99");

    clerk.rest();
    clerk.keys("I219\n\n");
    EXPECT_EQ(cause(record), "I219 corrected");
    // The save must write its own columns into the row as it now stands. Writing back the row read
    // at opening would bring back sex 1 and age 70.
    EXPECT_EQ(stored(record, {defunciones.da31sexo, defunciones.da32edad}), "2|71");
}

TEST_F(Review, AHeldRowIsReportedAtOpeningAndAtTheSave) {
    const auto record = add("R99");
    // Taken before the screen opens, so the pass over the flags meets the held row first and
    // reports that it skipped 1.
    auto held = site.open(defunciones).lock(record);
    review();
    EXPECT_TRUE(clerk.dismiss().contains("otro usuario los esta modificando: 1\n"));
    clerk.keys("{Alt+M}I219\n\n");
    EXPECT_EQ(clerk.dismiss(), " El Registro 00000001 esta siendo Modificado por otro usuario");
    EXPECT_EQ(cause(record), "R99");

    held.reset();
    // No code is typed again: the refused save left I219 in its box, and once the lock is gone two
    // Enters store it.
    clerk.keys("\n\n");
    EXPECT_EQ(cause(record), "I219 corrected");
}

TEST_F(Review, PastTheLastRowASaveWritesNothing) {
    const auto record = add("R99");
    review();
    // With a single record this goes past the end, where there is no current row. The correction
    // typed there must not land on the last record.
    clerk.click("Command6");
    EXPECT_EQ(clerk.text("txtcau_bas"), "");
    clerk.keys("{Alt+M}I219\n\n");
    EXPECT_EQ(clerk.cursor(), "Grid1");
    EXPECT_EQ(cause(record), "R99");
}

TEST_F(Review, KeepsItsFilterAndItsPlaceWhileOtherScreensComeAndGo) {
    add("R99");
    const auto record = add("R98");
    add("I219");
    review();
    // Two steps up choose the trivial causes, which lists R99 and R98, and {Down} goes to the
    // second.
    clerk.keys("{Shift+Tab}{Up}{Up}\n{Down}");
    for (const char* other : {"frmmodifdef_05", "frmconsuldef_02", "frmeliminadef_01"}) {
        open(other);
        clerk.keys("{Home}{Alt+S}");
    }
    EXPECT_EQ(listed(), "1 2");
    // Nothing is chosen again after the other screens. The correction reaches R98 just if both
    // filter and row were kept.
    clerk.keys("{Alt+M}I219\n\n");
    EXPECT_EQ(cause(record), "I219 corrected");
}

} // namespace
} // namespace quorvane::deaths
