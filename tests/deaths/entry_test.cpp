/*
 * Keys whole certificates into the entry screen and follows them into the table, checking what the
 * clerk is told, where the cursor lands and which cells are stored. keyIn sends the blocks in the
 * order in which the cursor meets them and stops in txtdistrito, the box whose leaving leads to
 * the question of saving. A confirmed save takes its number from the counter row in correladef.
 * Declined or failed saves must leave the typed certificate open for another try.
 */
#include "deaths/death_screens.h"
#include "support/faulty_disk.h"

namespace quorvane::deaths {
namespace {

class DeathEntry : public DeathScreens {
protected:
    /// Keys a whole certificate, and stops in the last box of block 7.
    void keyIn(const QString& person, const QString& lines = keyed::lineA + keyed::otherLines) {
        begin();
        // All blocks form one stream of keys, so the lines passed in must answer all six causes,
        // with three Enters for an empty one. A key too few or too many would shift everything
        // after it into the wrong boxes.
        clerk.keys(keyed::office + keyed::identity + person + keyed::residence + keyed::occurrence +
                   keyed::certification + lines + keyed::basicCause + keyed::certifier);
    }
};

// Both the access key and leaving the last box can ask for the save. Together they must raise one
// question, so after a "no" no second one may be waiting.
TEST_F(DeathEntry, OneGestureAsksOnceAndSavesOnce) {
    keyIn(keyed::man);
    clerk.keys("{Alt+G}");
    EXPECT_EQ(clerk.message(), "Seguro de Grabar");
    clerk.keys("{Alt+N}");
    EXPECT_EQ(clerk.message(), "");

    type("txtdistrito", "{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000001 Grabado");
    EXPECT_EQ(clerk.cursor(), "cmdNuevo");
    EXPECT_EQ(recordCount(), 1u);
    EXPECT_EQ(texts({"txtapepat", "TxtNumReg"}), "QUISPE|00000001");
    EXPECT_FALSE(clerk.enabled("txtapepat"));

    // Out of editing, the access key of the hidden button saves nothing.
    clerk.keys("{Alt+G}");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(recordCount(), 1u);

    // Enter presses cmdNuevo, where the save left the cursor; the saved values stay on show until
    // then.
    clerk.keys("\n");
    EXPECT_EQ(texts({"txtapepat", "txtdessexo", "txthora", "tla", "TxtNumReg"}), "||||");
    EXPECT_TRUE(clerk.enabled("txtcoddurante"));
    EXPECT_FALSE(clerk.enabled("txtcodocupa"));
}

TEST_F(DeathEntry, ADateOfDeathThatDoesNotExistIsNotSaved) {
    keyIn(keyed::man);
    clerk.keys("\n{Alt+N}");
    // Turns 14 June into 31 June. The day is possible in itself, so the fault appears when the
    // date is checked as a whole at the save.
    type("Cnt5LugFecFall/txtdia", "31");
    type("txtdistrito", "\n\n");
    EXPECT_EQ(clerk.dismiss(), "    Fecha Invalida");
    EXPECT_EQ(clerk.cursor(), "txtdia");
    EXPECT_TRUE(clerk.shows("Cnt5LugFecFall"));
    EXPECT_EQ(recordCount(), 0u);
}

TEST_F(DeathEntry, AHeldOrSpentCounterLeavesAllThatWasTypedForAnotherTry) {
    keyIn(keyed::man);
    {
        // The lock lasts until the end of this block; the later tries need the row free again.
        const auto elsewhere = site.lockOnlyRow(site::correladef);
        clerk.keys("\n\n");
        EXPECT_TRUE(clerk.dismiss().endsWith("Vuelva a grabar en un momento."));
        EXPECT_EQ(recordCount(), 0u);
    }
    // The register number has eight figures and 99,999,999 is the last that fits. The refused save
    // must also leave the counter as it was.
    site.change(site::correladef, 1, {{site::correladef.corregdef, 100'000'000}});
    clerk.keys("{Alt+G}\n");
    EXPECT_TRUE(clerk.dismiss().endsWith("Se agotó la numeración de este punto de digitación."));
    EXPECT_EQ(recordCount(), 0u);
    EXPECT_EQ(site.cell(site::correladef, 1, site::correladef.corregdef), "100000000");
    EXPECT_TRUE(clerk.enabled("txtapepat"));

    // Nothing is typed again before this try, so the stored name and cause prove that both
    // failures kept the certificate.
    site.change(site::correladef, 1, {{site::correladef.corregdef, 7}});
    clerk.keys("{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000007 Grabado");
    EXPECT_EQ(stored(1, {defunciones.id21nombre, defunciones.cd63caubas}), "JOSÉ|I219");
}

TEST_F(DeathEntry, AClickFromTheLastBoxAsksOnceAndPressesNothingElse) {
    keyIn(keyed::man);
    // The click leaves the last box, which raises the question by itself, and also lands on the
    // button that saves. One "no" must settle both.
    clerk.click("CMDGRABAR");
    EXPECT_EQ(clerk.message(), "Seguro de Grabar");
    clerk.keys("{Alt+N}");
    EXPECT_EQ(clerk.message(), "");

    // Once the record is saved, "Salir" stands where "Cancelar" was.
    goTo("txtdistrito");
    clerk.click("cmdcancelar");
    clerk.keys("\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000001 Grabado");
    EXPECT_EQ(clerk.screen(), "frmdefingreso_25");
    EXPECT_EQ(clerk.cursor(), "cmdNuevo");
}

TEST_F(DeathEntry, TheSaveClosesTheGapsOfTheChain) {
    // Line b is left empty by three Enters and angina goes into line c, so the save has to move it
    // up to b with its code and interval.
    keyIn(keyed::man, keyed::lineA +
                          "\n\n\n"
                          "angina\nI209\n"
                          "3a\n" +
                          QString(9, '\n'));
    clerk.keys("\n\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000001 Grabado");
    EXPECT_EQ(stored(1, {defunciones.cd63cieb, defunciones.cd63ciebde, defunciones.cd63inb, defunciones.cd63ciec,
                         defunciones.cd63ciecde, defunciones.cd63inc}),
              "I209|angina|3 Años|||");
}

TEST_F(DeathEntry, AWomanWhoTurnsOutToBeAManIsNoMaternalDeath) {
    keyIn(keyed::woman);
    // Enter leads a woman's certificate on to further boxes, answered here with 2 and 38. Neither
    // answer may outlive the change of sex.
    clerk.keys("\n"
               "2"
               "38"
               "{Alt+N}");
    type("txtsexo", "1{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000001 Grabado");
    EXPECT_EQ(stored(1, {defunciones.da31sexo, defunciones.mm81duran, defunciones.mm83edges}), "1||0");
}

TEST_F(DeathEntry, TheTimeIsStoredAsItWasTyped) {
    // A box that is filled moves on by itself, so "30" needs no Enter while "8" and "5" do. The
    // lone 8 keeps a blank before the colon.
    const std::pair<QString, QString> cases[] = {{"\n\n", ":"}, {"\n30", ":30"}, {"8\n5\n", "8 :5"}};
    for (table::RecordNumber record = 1; const auto& [keys, time] : cases) {
        begin();
        clerk.keys(keyed::office + keyed::identity + keyed::man + keyed::residence +
                   "010101\n\n"
                   "14062024" +
                   keys + "2\n" + keyed::certification + keyed::lineA + keyed::otherLines + keyed::basicCause +
                   "{Alt+G}\n\n");
        EXPECT_EQ(stored(record++, {defunciones.lf56hora}), time);
    }
}

// FaultyDisk comes first among the bases, so it is built before the site and destroyed after it.
// It can be mounted once the site exists, hence in the constructor's body.
class DeathEntryOnAFullDisk : protected tests::FaultyDisk, public DeathEntry {
protected:
    DeathEntryOnAFullDisk() { mount(site); }
};

// A death called lost although it was stored would be saved again, and counted twice.
TEST_F(DeathEntryOnAFullDisk, TheClerkIsToldTheTruthWhicheverWriteFails) {
    int refusals = 0;
    table::RecordNumber saved = 0;
    // Fails the first write of a save, then the second, and so on, until a save ends without
    // reaching the planned one.
    for (int write = 1; write == 1 || files.struck(); ++write) {
        SCOPED_TRACE(write);
        // After a refusal the certificate is still open and is simply saved again; after a success
        // its boxes are closed and a new one must be keyed.
        if (write == 1 || !clerk.enabled("txtdistrito"))
            keyIn(keyed::man);
        files.plan(table::FaultyFiles::Fault::Failure, write);
        type("txtdistrito", "lomas\n\n");
        if (clerk.dismiss().endsWith(" Grabado"))
            ++saved;
        else
            ++refusals;
        // Opened afresh from the directory, so the count comes from what was stored and must match
        // the successes announced so far.
        ASSERT_EQ(table::Table::open(site.directory(), defunciones).size(), saved);
    }
    files.plan(table::FaultyFiles::Fault::Failure, 0);
    // Without one refusal the loop would have shown nothing about failing writes.
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(stored(1, {defunciones.id21nombre, defunciones.dp77distri}), "JOSÉ|LOMAS");
    EXPECT_EQ(site.column(defunciones, defunciones.codregistr).removeDuplicates(), 0);
}

} // namespace
} // namespace quorvane::deaths
