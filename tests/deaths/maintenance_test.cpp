/*
 * Drives the screens that change, annul and query death records by simulated keystrokes, then
 * compares what the screens show with what the table holds. Records are seeded with addDeath
 * before a screen is opened, since the change screen starts on the newest one and modify begins
 * the change at once. A test then types into boxes by name, dismisses the message it expects and
 * reads the stored cells back. Row locks taken directly on the table play the part of a second
 * workstation.
 */
#include "deaths/death_screens.h"
#include "support/invented_records.h"

#include <QLineEdit>

namespace quorvane::deaths {
namespace {

class DeathMaintenance : public DeathScreens {
protected:
    /// A record that can be saved again, but for what `cells` do to it.
    table::RecordNumber addDeath(const tests::Cells& cells = {}) {
        tests::Cells all{{defunciones.rg11dpto, "01"},     {defunciones.rg12prov, "01"},
                         {defunciones.rg13dist, "01"},     {defunciones.lf56fecha, "14/06/2024"},
                         {defunciones.da31sexo, "1"},      {defunciones.da32edad, 70},
                         {defunciones.da32tiem, "1"},      {defunciones.cd63ciea, "I219"},
                         {defunciones.cd63caubas, "I219"}, {defunciones.cd63cieade, "infarto"}};
        // The caller's cells go after the defaults, so a column named twice ends with the caller's
        // value: for da32edad the list may hold 70 and then 5, and the record has 5.
        all.insert(all.end(), cells.begin(), cells.end());
        return site.addRecord(site::deaths, all);
    }

    /// Opens the newest record for change.
    void modify() {
        open("frmmodifdef_05");
        clerk.keys("{Alt+M}");
    }

    /// Every column from the serial number to the weeks of gestation.
    [[nodiscard]] std::string answers(table::RecordNumber record) const {
        // Compares the stored bytes from the start of numserie up to mm83edges, so even a change
        // of padding or case between them shows as a difference. mm83edges itself is added as a
        // number, because the slice stops where that column begins.
        const table::Row row = site.open(defunciones).read(record);
        const auto first = defunciones.numserie.offset();
        return std::string(row.bytes().substr(first, defunciones.mm83edges.offset() - first)) +
               std::to_string(row.integer(defunciones.mm83edges));
    }
};

TEST_F(DeathMaintenance, ARecordSavedUntouchedKeepsEveryAnswer) {
    tests::addInventedRecords(site, site::deaths, 12);
    // Values that a save could be tempted to tidy: a time without its hour, a surname with a
    // leading space, a lower-case code, an age next to the unit that means not stated. Each set
    // goes into a record of its own, on top of the defaults of addDeath.
    const tests::Cells oddities[] = {
        {{defunciones.lf56hora, ":30"}, {defunciones.id22apepat, " de la Cruz"}, {defunciones.da34codniv, "1"}},
        {{defunciones.lf56hora, "8 :5"}, {defunciones.rg17fecha, "01/02/1990"}, {defunciones.mm82cpren, "1"}},
        {{defunciones.da32tiem, "9"}, {defunciones.da32edad, 5}, {defunciones.da33conyu, "9"}},
        {{defunciones.da32tiem, "2"}, {defunciones.da35codocu, "777"}, {defunciones.mm81duran, "1"}},
        {{defunciones.rh42dpto, "00"}, {defunciones.rh44dist, "07"}, {defunciones.rh45desloc, "MADRID"}},
        {{defunciones.lf54codloc, "7777"}, {defunciones.lf54desloc, "YA NO ESTA"}, {defunciones.lf57codest, "X1"}},
        {{defunciones.cd63cied, "i10"}, {defunciones.cd63ciedde, "tension"}, {defunciones.cd63ind, "1.5 Año"}},
    };
    for (const auto& cells : oddities)
        addDeath(cells);

    open("frmmodifdef_05");
    // The screen opens on the newest record and {Up} goes to the one before, so the loop has to
    // count down to stay in step with it. The number in the message proves that it does: record 7
    // must answer "Registro 00000007 Actualizado".
    for (table::RecordNumber record = recordCount(); record > 0; --record) {
        const std::string before = answers(record);
        clerk.keys("{Alt+M}{Alt+G}\n");
        // Stops the test at the first record that fails, since the keys that follow would
        // otherwise reach a screen in an unexpected state.
        ASSERT_EQ(clerk.dismiss(), "Registro " + text::zeroPadded(record, 8) + " Actualizado");
        EXPECT_EQ(answers(record), before);
        clerk.keys("{Up}");
    }
}

TEST_F(DeathMaintenance, ACorrectionIsStoredInPlaceAndASentRecordBecomesDueAgain) {
    // Starts as a sent record, "E", with minutes but no hour. The save must turn the state into
    // "M" and keep the hour empty.
    addDeath({{defunciones.estado, "E"}, {defunciones.lf56hora, ":30"}, {defunciones.da33conyu, "2"}});
    modify();
    EXPECT_EQ(clerk.clipped(), QStringList());
    // The stored ":30" is split at the colon, which leaves the hour box empty and puts 30 in the
    // minutes. A registration date that was never given shows its year as 0.
    EXPECT_EQ(texts({"txthora", "TXTMIN", "Cnt1RegCivil/txtano", "txtDesconyu"}), "|30|0|CASADO(A)");
    // The eight digits of the date run on through the day, month and year boxes without Enter,
    // while the book and the entry number each need one.
    type("txtlibro", "l-4\n77\n"
                     "15062024");
    type("Cnt3DatFalle/txtedad", "\n\n");
    type("TXTMIN", "00");
    // Left with {Tab}, E890 is accepted here and reaches the table. The second page of a new
    // record refuses the same code as basic cause.
    type("txtcausabasica", "E890{Tab}");
    EXPECT_EQ(clerk.cursor(), "txtcodauto");
    type("Cnt8MueMuje/txtedad", "\n\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000001 Actualizado");
    EXPECT_EQ(stored(1, {defunciones.estado, defunciones.rg15libro, defunciones.rg16acta, defunciones.rg17fecha,
                         defunciones.da33conyu, defunciones.lf56hora, defunciones.cd63caubas}),
              "M|L-4|77|15/06/2024|2|:00|E890");
}

TEST_F(DeathMaintenance, ARegistrationDateThatDoesNotExistIsNotSaved) {
    addDeath({{defunciones.rg17fecha, "30/04/2024"}});
    modify();
    // Changing just the day turns 30/04 into 31/04, a date that April does not have. The cursor
    // must return to the day and the stored date must stay as it was.
    type("Cnt1RegCivil/txtdia", "31{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), " Fecha Invalida\n No existe en el calendario");
    EXPECT_EQ(clerk.cursor(), "txtdia");
    EXPECT_EQ(stored(1, {defunciones.rg17fecha}), "30/04/2024");
}

TEST_F(DeathMaintenance, TheAgeUnitAloneDecidesWhetherTheOccupationIsAskedAndEveryMaternalBoxOpens) {
    addDeath({{defunciones.da32tiem, "9"}, {defunciones.da32edad, 5}});
    // This newer record is the one modify opens. Its da35sino is "2", yet the occupation box is
    // open, because the age is in years.
    addDeath({{defunciones.da35sino, "2"}});
    modify();
    EXPECT_EQ(texts({"Cnt3DatFalle/txtedad", "txtdestiempo"}), "70|AÑOS");
    EXPECT_TRUE(clerk.enabled("txtcodocupa"));
    // The record is of a man, and the maternal boxes are open all the same: sex does not close
    // them on this screen.
    EXPECT_TRUE(clerk.enabled("txtcoddurante") && clerk.enabled("Cnt8MueMuje/txtedad"));
    // An age that was not stated is kept as stored, so that a record saved untouched keeps it.
    clerk.keys("{Alt+C}{Up}{Alt+M}");
    EXPECT_EQ(texts({"Cnt3DatFalle/txtedad", "txtdestiempo"}), "5|IGNORADO");
    EXPECT_FALSE(clerk.enabled("txtcodocupa"));
}

TEST_F(DeathMaintenance, TheSerialMayBeTheRecordsOwnButNoOthers) {
    addDeath({{defunciones.numserie, "010000001"}, {defunciones.estado, "A"}});
    addDeath({{defunciones.numserie, "010000002"}});
    modify();
    // {Up} goes back from the first box to the serial number, where Enter confirms the record's
    // own number without a complaint about a duplicate.
    clerk.keys("{Up}\n");
    EXPECT_EQ(clerk.cursor(), "txtdpto");
    // The number belongs to record 1, which is annulled. An annulled record still keeps its serial
    // from being used again.
    clerk.keys("{Up}010000001");
    EXPECT_EQ(clerk.validation(), "Numero de Ficha ya existe");
}

TEST_F(DeathMaintenance, AChangeOfSexEndsAMaternalDeath) {
    addDeath({{defunciones.da31sexo, "2"}, {defunciones.mm81duran, "1"}, {defunciones.mm83edges, 30}});
    modify();
    // Going from "2" to "3" has to empty the duration and set the weeks to 0. The leftovers 1 and
    // 30 would otherwise stay on a record that is no longer a woman's.
    type("txtsexo", "3{Alt+G}\n\n");
    EXPECT_EQ(stored(1, {defunciones.da31sexo, defunciones.mm81duran, defunciones.mm83edges}), "3||0");
}

TEST_F(DeathMaintenance, TheSuggestionShowsWhileTheCursorStaysOnItsButton) {
    addDeath({{defunciones.cd63ciea, "S069"}});
    modify();
    type("tlp", "\n");
    EXPECT_EQ(clerk.cursor(), "txtcausabasica");
    clerk.keys("\n{Tab}"); // an empty type of violent death asks for nothing here
    EXPECT_EQ(clerk.cursor(), "txtcodauto");
    EXPECT_EQ(clerk.validation() + clerk.message(), "");
    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "txtcodpermed");

    // The button asks for an external cause. The answer is taken in lower case and shown as W19,
    // and the panel lasts until the cursor leaves the button.
    clerk.click("Cnt6Cie10/Command1");
    clerk.keys("w19\n");
    EXPECT_TRUE(clerk.shows("CNTCAUSA"));
    EXPECT_TRUE(clerk.text("Label12").startsWith("Causa Básica: W19\n"));
    EXPECT_EQ(clerk.text("LBLDESCAUSA"), clerk.text("txtdescausabasica"));
    clerk.keys("{Tab}");
    EXPECT_FALSE(clerk.shows("CNTCAUSA"));

    type("txtcausabasica", "S069");
    clerk.rest();
    // The external cause replaces the injury as basic cause and leaves line d empty. On the second
    // page of a new record the same exchange fills line d too.
    clerk.keys("\nx59\n");
    EXPECT_EQ(texts({"txtcausabasica", "txtcie10d"}), "X59|");
}

TEST_F(DeathMaintenance, EscLeadsToCancelOnlyFromTheDistrictOfResidence) {
    addDeath({{defunciones.rh42dpto, "01"}, {defunciones.rh43prov, "01"}, {defunciones.rh44dist, "01"}});
    modify();
    clerk.keys("{Esc}");
    EXPECT_EQ(clerk.cursor(), "txtdpto");
    type("Cnt4ResHab/txtdist", "{Esc}");
    EXPECT_EQ(clerk.cursor(), "cmdRegresa");
}

TEST_F(DeathMaintenance, ARecordHeldElsewhereIsNeitherOpenedNorAnnulled) {
    // The lock lives as long as this variable, so both screens meet a held row until it is reset.
    auto elsewhere = site.open(defunciones).lock(addDeath());
    modify();
    EXPECT_EQ(clerk.dismiss(), " El Registro 00000001 esta siendo Modificado por otro usuario");
    open("frmeliminadef_01");
    clerk.keys("{Alt+E}{Alt+S}");
    EXPECT_EQ(clerk.dismiss(), "El Registro 00000001 No se pudo Eliminar\nEsta siendo utilizado por otro usuario");

    // It is sent while the question is on the screen.
    clerk.keys("{Alt+E}");
    // The state changes after the question was put and before it is answered. Annulment must
    // therefore look at the row again once confirmed, or it would annul a record that has been
    // sent.
    elsewhere->row().set(defunciones.estado, "E");
    elsewhere->save();
    // The lock has to go before the answer, otherwise the refusal would be the one for a held row
    // and not the one for a sent record.
    elsewhere.reset();
    clerk.keys("{Alt+S}");
    EXPECT_EQ(clerk.dismiss(), "No se puede eliminar Registros Enviados");
    EXPECT_EQ(stored(1, {defunciones.estado}), "E");
}

TEST_F(DeathMaintenance, TheQueryShowsARecordAndOpensNoBox) {
    addDeath({{defunciones.estado, "A"},
              {defunciones.rh42dpto, "00"},
              {defunciones.rh43prov, "04"},
              {defunciones.rh44dist, "07"},
              {defunciones.da35codocu, "601"}});
    open("frmconsuldef_02");
    clerk.keys("{Alt+V}");
    EXPECT_EQ(clerk.clipped(), QStringList());
    EXPECT_EQ(texts({"TxtNumLote", "Cnt4ResHab/txtDsttdscl", "txtdesocupa", "txtdestiempo"}),
              "ANULADO|ESPAÑA|AGRICULTOR|AÑOS");
    EXPECT_FALSE(clerk.shows("txtlibro"));
    // Goes through the line edits of both pages by type, so a box added later is covered without
    // being named here.
    for (const auto* box : clerk.find("Pageframe1").findChildren<QLineEdit*>())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();

    clerk.keys("{PgDown}");
    clerk.hover("lblCauA");
    EXPECT_TRUE(clerk.shows("cntcie10"));
    clerk.keys("{Alt+R}");
    EXPECT_FALSE(clerk.shows("cntcie10"));
}

TEST_F(DeathMaintenance, TheQueryFindsTheBeginningOfASurnameUntilARecordCouldBeChanged) {
    addDeath({{defunciones.id22apepat, "QUISPE"}});
    // Searches by surname with the start of it in lower case and reports whether it succeeded,
    // which is when no message appears. It leaves the screen with {Alt+S}, so that the next call
    // can open another.
    const auto search = [this](const QString& screen) {
        open(screen);
        type("Optiongroup1", "{Down}{Down}\n");
        type("Cont1/txtapepat", "quis\n");
        const bool found = clerk.dismiss().isEmpty();
        clerk.keys("{Alt+S}");
        return found;
    };
    // The same query succeeds, then fails once the change screen has been opened. The difference
    // outlives the screens, so the order of these three calls matters.
    EXPECT_TRUE(search("frmconsuldef_02"));
    EXPECT_FALSE(search("frmmodifdef_05"));
    EXPECT_FALSE(search("frmconsuldef_02"));

    // The next run starts afresh, and there it is the quality control that could change one.
    registry = {};
    registerScreens(registry, site);
    EXPECT_TRUE(search("frmconsuldef_02"));
    open("frmcontrolcal5");
    clerk.keys("{Alt+S}");
    EXPECT_FALSE(search("frmconsuldef_02"));
}

} // namespace
} // namespace quorvane::deaths
