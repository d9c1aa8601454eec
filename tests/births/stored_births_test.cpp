/*
 * Drives the screens that change, annul and consult stored births by keyboard and mouse, then
 * compares the messages, the grid and the bytes in the table. Most tests start from three known
 * records and use a second opening of the table to play another user, who changes or locks a
 * record at a chosen moment. Locks matter as much as contents: the tests check when a record is
 * held and that it is free again afterwards. The last two tests use no prepared births and cover
 * an empty register and one held exclusively.
 */
#include "birth_screens.h"
#include "forms/choices.h"
#include "forms/row_grid.h"
#include "support/invented_records.h"

#include <QHeaderView>
#include <QLineEdit>

namespace quorvane::births {
namespace {

/// Three births; the list opens on the third.
class StoredBirths : public BirthScreens {
protected:
    // Gives records 1, 2 and 3 the surnames PEREZ, ALBA and GARCIA, so that order by surname (2 3
    // 1) differs from order by number. The second surname is LUNA for all three. The number is
    // raised before use, which makes the first record 1 and not 0.
    StoredBirths() {
        tests::addInventedRecords(site, site::births, 3);
        for (table::RecordNumber record = 0; const char* surname : {"PEREZ", "ALBA", "GARCIA"})
            site.change(nacidviv, ++record, {{nacidviv.a10apllptm, surname}, {nacidviv.a10apllmtm, "LUNA"}});
    }

    // Looked up at each call, so it finds the grid of the screen that is open at that moment.
    forms::RowGrid& grid() const { return clerk.find<forms::RowGrid>("Grid1"); }

    /// The record numbers in their order, the current one in brackets.
    QString listed() const {
        // Keeps just the last digit of the number, which is enough for three records. Without
        // brackets in the result, no row is current: "3 2 1" means the cursor has gone past the
        // rows.
        QStringList numbers;
        for (int row = 0; row < grid().count(); ++row) {
            const QString number = grid().cell(row, 0).right(1);
            numbers << (row == grid().currentRow() ? '[' + number + ']' : number);
        }
        return numbers.join(' ');
    }

    // The option's position is relative to its group, as is the point given to click; the 8 pixels
    // move the click from the corner into the option.
    void chooseSearch(int option) {
        const auto& options = clerk.find<forms::OptionGroup>("Optiongroup1");
        clerk.click("Optiongroup1", options.option(option).pos() + QPoint(8, 8));
    }

    // Finds out by taking the lock. The lock is a temporary that ends with the statement, so
    // asking does not keep the record.
    bool isFree(table::RecordNumber record) const { return site.open(nacidviv).lock(record).has_value(); }
};

TEST_F(StoredBirths, SavingARecordUntouchedChangesOnlyItsStampsAndState) {
    // Values that a careless round trip through the screen could alter: free text such as
    // "12-bis", codes with leading zeros, an unknown age and a foreign origin. Saving must give
    // them back byte for byte.
    site.change(nacidviv, 3,
                {{nacidviv.estado, "E"},
                 {nacidviv.a5codesta, "0101019876"},
                 {nacidviv.a5otrsito, "PUEBLO VIEJO"},
                 {nacidviv.a4peso, 950},
                 {nacidviv.a11eddmdre, 99},
                 {nacidviv.a13codni, "99"},
                 {nacidviv.a15lnmdep, "00"},
                 {nacidviv.a15lnmprov, "04"},
                 {nacidviv.a15lnmdist, "07"},
                 {nacidviv.a18nhmav, 5},
                 {nacidviv.a18totembz, 2},
                 {nacidviv.incnlibro, "12-bis"}});
    // Read before the screen opens, and then given the two changes that saving is allowed to make.
    table::Row expected = site.open(nacidviv).read(3);
    expected.set(nacidviv.estado, "M").set(nacidviv.fecmodreg, table::Date{2024, 6, 15});

    open("frmmodif_11");
    clerk.keys("{Alt+M}");
    EXPECT_EQ(clerk.clipped(), QStringList());
    EXPECT_FALSE(clerk.enabled("txtnumformat"));
    clerk.keys("{PgDown}");
    clerk.click("txtcoddecla");
    clerk.keys("{Tab}");
    EXPECT_EQ(clerk.message(), "") << "only a new record is saved by leaving its declarant";
    clerk.keys("{Alt+G}");
    EXPECT_EQ(clerk.dismiss(), "Seguro de Actualizar Datos");
    EXPECT_EQ(stored(nacidviv.estado, 3), "E") << "Enter answers No";

    // The second Alt+G asks again, and Alt+S answers yes this time.
    clerk.keys("{Alt+G}{Alt+S}");
    EXPECT_EQ(site.open(nacidviv).read(3).bytes(), expected.bytes());
    // The record stays locked while the closing message is up and is freed once that is dismissed.
    EXPECT_FALSE(isFree(3));
    EXPECT_EQ(clerk.dismiss(), "Registro 00000003 Actualizado");
    EXPECT_TRUE(isFree(3));
    EXPECT_EQ(listed(), "1 2 [3]");
}

TEST_F(StoredBirths, ARecordIsChangedAsItIsUnderTheLockNotAsItWasListed) {
    open("frmmodif_11");
    {
        // The lock lives until the end of this block, so the first Alt+M is turned away and the
        // one after the block gets the record.
        auto elsewhere = site.open(nacidviv).lock(3);
        clerk.keys("{Alt+M}");
        EXPECT_EQ(clerk.dismiss(), " El Registro 00000003 esta siendo Modificado por otro usuario");
        // Written after the list was filled. The state "E" saved here must end as "M", and the sex
        // typed later must replace this "1".
        elsewhere->row().set(nacidviv.estado, "E").set(nacidviv.a1sexo, "1");
        elsewhere->save();
    }
    clerk.keys("{Alt+M}2{Alt+G}{Alt+S}");
    EXPECT_EQ(stored(nacidviv.a1sexo, 3), "2");
    EXPECT_EQ(stored(nacidviv.estado, 3), "M");
}

TEST_F(StoredBirths, ARecordAnnulledSinceItWasListedIsTheOneSavedAndStaysAnnulled) {
    // Record 1 becomes the current row once record 3 has left the list, so its bytes are compared
    // to show that the save did not land there.
    const table::Row neighbour = site.open(nacidviv).read(1);
    open("frmmodif_11");
    site.change(nacidviv, 3, {{nacidviv.estado, "A"}, {nacidviv.a1sexo, "1"}});
    clerk.keys("{Alt+M}2{Alt+G}{Alt+S}");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000003 Actualizado");
    // Sex and state joined: "2" was typed and "A" survived, where a record in another state
    // becomes "M".
    EXPECT_EQ(stored(nacidviv.a1sexo, 3) + stored(nacidviv.estado, 3), "2A");
    EXPECT_EQ(listed(), "[1] 2");
    EXPECT_EQ(site.open(nacidviv).read(1).bytes(), neighbour.bytes());
}

TEST_F(StoredBirths, ACorrectionChecksEveryMoveAndIsGivenUpWithoutATrace) {
    const table::Row before = site.open(nacidviv).read(3);
    open("frmmodif_11");
    clerk.keys("{Alt+M}7{Up}{Esc}");
    EXPECT_EQ(clerk.validation(), "Tipo de Sexo Invalido (solo 1 o 2)");
    // After a refusal the keyboard is held for a while; without this rest the next key would be
    // lost.
    clerk.rest();
    clerk.keys("1");
    clerk.click("_18/Text9");
    clerk.keys("{End}{Backspace}9\n{Backspace}1\n{Backspace}2\n");
    EXPECT_EQ(clerk.text("_18/Text8"), "12");
    clerk.keys("{Shift+Tab}");
    EXPECT_TRUE(clerk.shows("personaatendioparto"));
    clerk.keys("{Up}7");
    EXPECT_EQ(clerk.cursor(), "txtsexo");

    clerk.rest();
    clerk.click("cmdRegresa");
    EXPECT_EQ(clerk.cursor(), "Grid1");
    // Going back without saving must release the lock taken by Alt+M as well as leave the bytes
    // alone.
    EXPECT_TRUE(isFree(3));
    EXPECT_EQ(site.open(nacidviv).read(3).bytes(), before.bytes());
}

TEST_F(StoredBirths, ASearchRunsOnceAndAMissKeepsTheCurrentRow) {
    // An annulled record is not offered for modification, which is why the search for number 2
    // below finds nothing.
    site.change(nacidviv, 2, {{nacidviv.estado, "A"}});
    open("frmmodif_11");
    EXPECT_EQ(listed(), "[3] 1");
    EXPECT_FALSE(clerk.enabled("cmdbuscar"));

    chooseSearch(0);
    clerk.keys("2");
    clerk.click("cmdbuscar");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000002 no se Encontro ");
    // No second message is waiting: leaving the box and clicking the button together ran one
    // search.
    EXPECT_EQ(clerk.message(), "");
    // The search has turned the order to ascending numbers, but the current row is still record 3.
    EXPECT_EQ(listed(), "1 [3]");

    chooseSearch(3);
    clerk.keys("perez{Alt+B}");
    EXPECT_EQ(clerk.dismiss(), "Debe especificar los dos apellidos");
    // "lu" is enough to match LUNA, and lower case matches the stored capitals. The list now runs
    // by surname, GARCIA before PEREZ.
    clerk.keys("\nlu\n");
    EXPECT_EQ(listed(), "3 [1]");
    EXPECT_EQ(clerk.cursor(), "Grid1");
}

TEST_F(StoredBirths, PastTheLastRowNothingIsOpenedOrAnnulled) {
    for (const auto& [screen, key] : {std::pair{"frmmodif_11", "{Alt+M}"}, {"frmelimina_04", "{Alt+E}"}}) {
        open(screen);
        // These clicks carry the cursor beyond the last row, so the key that follows has no record
        // to act on. Command4 then brings it back to the last row.
        for (const char* button : {"Command2", "Command6", "Command6"})
            clerk.click(button);
        clerk.keys(key);
        EXPECT_EQ(clerk.screen(), screen);
        EXPECT_EQ(listed(), "3 2 1");
        clerk.click("Command4");
        EXPECT_EQ(listed(), "3 2 [1]");
        clerk.keys("{Alt+S}");
    }
}

TEST_F(StoredBirths, TheQuerySortsByTurnsAndShowsAnyRecordReadOnly) {
    site.change(nacidviv, 1, {{nacidviv.estado, "A"}});
    open("frmconsulta1");
    // Clicks inside the heading of a column, 20 pixels from its left edge, and returns the order
    // that results.
    const auto clickHeading = [&](int column) {
        clerk.click("Grid1", QPoint(grid().horizontalHeader()->sectionViewportPosition(column) + 20, 10));
        return listed();
    };
    // Records 2, 3 and 1 are ALBA, GARCIA and PEREZ, the order of the surnames.
    EXPECT_EQ(clickHeading(5), "[2] 3 1");
    EXPECT_EQ(clickHeading(4), "[2] 3 1");
    // Column 0 holds the record numbers, which come out descending here.
    EXPECT_EQ(clickHeading(0), "[3] 2 1");

    // End moves to record 1, the annulled one, which this screen shows although the modification
    // list leaves it out.
    clerk.keys("{End}{Alt+V}{PgDown}");
    EXPECT_EQ(clerk.clipped(), QStringList());
    EXPECT_EQ(clerk.text("txtestado"), "ANULADO");
    EXPECT_EQ(clerk.text("Cont9/Text3"), "PEREZ");
    EXPECT_TRUE(clerk.shows("txtcoddecla"));
    EXPECT_THAT(clerk.find("Pageframe1").findChildren<QLineEdit*>(),
                testing::Each(testing::Property(&QWidget::isEnabled, false)));
    clerk.keys("{Alt+R}");
    EXPECT_EQ(listed(), "3 2 [1]");
}

TEST_F(StoredBirths, OnlyAFreeRecordThatIsStillUnsentIsAnnulled) {
    open("frmelimina_04");
    clerk.keys("{Alt+E}");
    EXPECT_EQ(clerk.message(), "Seguro de Eliminar el Registro Nº00000003");
    // The record is sent while the question is on the screen, so the state has to be checked after
    // the answer and not just before the question.
    site.change(nacidviv, 3, {{nacidviv.estado, "E"}});
    clerk.keys("{Alt+S}");
    EXPECT_EQ(clerk.dismiss(), "No se puede eliminar Registros Enviados");

    clerk.keys("{Alt+B}2\n");
    EXPECT_EQ(listed(), "1 [2] 3");
    {
        // Held through the question and its answer; the refusal comes when the annulment tries to
        // lock the record.
        const auto elsewhere = site.open(nacidviv).lock(2);
        clerk.keys("{Alt+E}{Alt+S}");
        EXPECT_EQ(clerk.dismiss(), "El Registro 00000002 No se pudo Eliminar\nEsta siendo utilizado por otro usuario");
    }
    // Enter answers no, so the first Alt+E changes nothing and the second, confirmed with Alt+S,
    // annuls.
    clerk.keys("{Alt+E}\n{Alt+E}{Alt+S}");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000002 Eliminado");
    // The row stays in this list with its new state, which lets the next Alt+E be refused as
    // already annulled.
    EXPECT_EQ(grid().cell(1, 7), "ANULADO");
    clerk.keys("{Alt+E}");
    EXPECT_EQ(clerk.dismiss(), "Registro ya esta Anulado");
    EXPECT_THAT(site.column(nacidviv, nacidviv.estado), testing::ElementsAre("N", "A", "E"));
}

TEST_F(StoredBirths, ACatalogThatCannotBeReadEndsTheScreenAndFreesTheRecord) {
    open("frmmodif_11");
    // Holding the declarant table exclusively makes it unreadable for the screen. The variable
    // must live to the end of the test, or the table would be released too soon.
    const auto updating = site.openExclusive(site::declarante);
    clerk.keys("{Alt+M}");
    EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr("declarante"));
    EXPECT_EQ(clerk.screen(), "");
    // The failure comes while record 3 is being opened for change, and must not leave it locked.
    EXPECT_TRUE(isFree(3));
}

// Uses the base fixture, which does not add the three births. Each case ends with Alt+S, which
// must still close the screen after the message.
TEST_F(BirthScreens, AnEmptyRegisterSaysSo) {
    const struct {
        const char* screen;
        const char* keys;
        const char* said;
    } cases[] = {
        {"frmmodif_11", "\n 1\n", "No hay registros para buscar"},
        {"frmconsulta1", "\n 1{Alt+B}", "No existen Registros para buscar"},
        {"frmconsulta1", "{Alt+V}", "No existen Registros para Consultar"},
        {"frmelimina_04", "{Alt+B}", "No hay registros para buscar"},
        {"frmelimina_04", "{Alt+E}", "No hay registros para eliminar"},
    };
    for (const auto& [screen, keys, said] : cases) {
        open(screen);
        clerk.keys(keys);
        EXPECT_EQ(clerk.dismiss(), said);
        clerk.keys("{Alt+S}");
        EXPECT_EQ(clerk.screen(), "");
    }
}

TEST_F(BirthScreens, NoScreenOpensOnARegisterHeldElsewhere) {
    // An exclusive opening keeps all four screens from opening the register; the message has to
    // name the table.
    const auto reindexing = site.openExclusive(nacidviv);
    for (const char* screen : {"frmingreso_32", "frmmodif_11", "frmelimina_04", "frmconsulta1"}) {
        open(screen);
        EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr("nacidviv"));
        EXPECT_EQ(clerk.screen(), "");
    }
}

} // namespace
} // namespace quorvane::births
