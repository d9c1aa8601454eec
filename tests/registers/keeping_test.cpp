/*
 * Exercises the life of a stored record against a test site: appending, rewriting, annulling and
 * checking its form number. Tests append through the fixture's helper, or put rows in with
 * site.addRecord where they need a given state, and then read cells and columns back. The test day
 * is 15/06/2024 until site.setToday moves it, and record numbers start at 1 in the order of
 * adding.
 */
#include "registers/form_number.h"
#include "registers/keeping.h"
#include "support/test_site.h"
#include "support/unwritable.h"
#include "table/file_names.h"

#include <gmock/gmock.h>

namespace quorvane::registers {
namespace {

using site::births, site::deaths, site::nacidviv, site::correla;
using testing::ElementsAre;

class KeepingTest : public testing::Test {
protected:
    // Goes straight to appendRecord without checkFormNumber, so a refusal seen here comes from the
    // storing step itself. A blank form number is no duplicate of another blank one.
    Appending append(const site::Register& which, const char* formNumber = "") {
        table::Row row(which.table);
        row.set(which.serial, formNumber);
        return appendRecord(site, which, row);
    }

    tests::TestSite site;
};

TEST_F(KeepingTest, ANewRecordCarriesItsSiteNumberStateDatesAndUser) {
    for (const auto& [which, user] : {std::pair{&births, "01"}, {&deaths, "ADMIN"}}) {
        ASSERT_EQ(append(*which), Appending::Done);
        ASSERT_EQ(append(*which), Appending::Done);

        // The key ends in the eight-digit record number, so 00000002 finds the second append and
        // shows that the counter moved on after the first.
        const auto row = site.open(which->table).find(which->byKey, "0100000100000002");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(which->table.estado), "N");
        EXPECT_EQ(text::of(*row, which->keyingDate), "15/06/2024");
        EXPECT_EQ(text::of(*row, which->fecmodreg), "15/06/2024");
        EXPECT_EQ(row->text(which->usuario), user);
    }
}

TEST_F(KeepingTest, NoRowIsLeftWithoutANumber) {
    {
        const auto held = site.lockOnlyRow(correla);
        EXPECT_EQ(append(births), Appending::CounterHeld);
    }
    // Record numbers are kept as eight digits, such as 00000001, and 100,000,000 needs nine, so no
    // number is left to give.
    site.change(correla, 1, {{correla.corrregnum, 100'000'000}});
    EXPECT_EQ(append(births), Appending::CounterExhausted);
    EXPECT_EQ(site.open(nacidviv).size(), 0U);
}

TEST_F(KeepingTest, ABirthFormIsStoredOnceEvenWhenItPassedEveryCheck) {
    EXPECT_EQ(append(births, "010000001"), Appending::Done);
    EXPECT_EQ(append(births, "010000001"), Appending::FormNumberTaken);
    EXPECT_THAT(site.column(nacidviv, nacidviv.numformat), ElementsAre("010000001"));
}

TEST_F(KeepingTest, ARowThatIsNotStoredGivesItsNumberToTheNext) {
    ASSERT_EQ(append(births, "010000001"), Appending::Done);
    EXPECT_EQ(append(births, "010000001"), Appending::FormNumberTaken);
    // The counter holds the next number to give: the first row took 1, and the refused one did not
    // use up 2.
    EXPECT_EQ(site.cell(correla, 1, correla.corrregnum), "2");
    for (const site::Register* which : {&births, &deaths}) {
        const QString counter = site.cell(which->counter, 1, which->nextRecord);
        {
            // Makes the record table refuse the write, to see whether a number is lost with it.
            // The object must be gone before the append below, which has to succeed.
            const tests::Unwritable readOnly(table::resolveCase(site.crutadata() / which->table.file()));
            // GTEST_SKIP returns from the whole test, so the remaining round and the column checks
            // below do not run either.
            if (!readOnly)
                GTEST_SKIP() << "this machine's disk keeps no file from root";
            EXPECT_THROW((void)append(*which), table::Error);
        }
        EXPECT_EQ(site.cell(which->counter, 1, which->nextRecord), counter);
        EXPECT_EQ(append(*which), Appending::Done);
    }
    EXPECT_THAT(site.column(nacidviv, nacidviv.codregistr), ElementsAre("00000001", "00000002"));
    EXPECT_THAT(site.column(site::defunciones, site::defunciones.codregistr), ElementsAre("00000001"));
}

TEST_F(KeepingTest, OnlyARecordAlreadySentBecomesModified) {
    for (const char* state : {"N", "E", "R", "M", "A"})
        site.addRecord(births, {{nacidviv.estado, state}, {nacidviv.usuario, "07"}});
    // Moved after the rows were added, so that 01/07/2024 can come from the rewrite alone while
    // fecregist keeps the day of adding.
    site.setToday({2024, 7, 1});
    for (table::RecordNumber record = 1; record <= 5; ++record) {
        auto lock = site.open(nacidviv).lock(record);
        rewriteRecord(site, births, lock.value());
    }

    EXPECT_THAT(site.column(nacidviv, nacidviv.estado), ElementsAre("N", "M", "M", "M", "A"));
    // Record 1 is in state N, so this shows that user and date are stamped even where the state
    // stays as it is.
    EXPECT_EQ(site.cell(nacidviv, 1, nacidviv.usuario), "01");
    EXPECT_EQ(site.cell(nacidviv, 1, nacidviv.fecmodreg), "01/07/2024");
    EXPECT_EQ(site.cell(nacidviv, 1, nacidviv.fecregist), "15/06/2024");
}

TEST_F(KeepingTest, OnlyARecordNeverSentIsAnnulled) {
    using enum Annulment;
    // A blank state counts as never sent, like N. These rows are not given a common number, so no
    // twin makes a sent one eligible.
    const std::pair<const char*, Annulment> cases[] = {{"N", Allowed},     {"", Allowed},      {"E", AlreadySent},
                                                       {"R", AlreadySent}, {"M", AlreadySent}, {"A", AlreadyAnnulled}};
    for (const auto& [state, outcome] : cases)
        EXPECT_EQ(annulRecord(site, deaths, site.addRecord(deaths, {{deaths.table.estado, state}})), outcome) << state;
    EXPECT_THAT(site.column(deaths.table, deaths.table.estado), ElementsAre("A", "A", "E", "R", "M", "A"));
}

// Two certificates that were given one number, sent or not: one of them is keyed again, so either may be annulled,
// but not the last live one of the number, nor a record of another number. Once a sent one is annulled, the others are
// due again, dated today, so that above they take the place that the annulled one may hold.
TEST_F(KeepingTest, ASentRecordIsAnnulledOnlyWhileAnotherLiveRowCarriesItsNumber) {
    using enum Annulment;
    // Take E, E, R: the first may go because two live rows remain, and both turn to M with today's
    // date. The second may go while the third is live; the third is then the last and is refused,
    // giving AAM and -TT. In N, E the annulled row was never sent, so the E keeps its state and
    // date.
    const struct {
        std::vector<const char*> states; ///< of rows of one number, annulled in turn
        std::vector<Annulment> outcomes;
        const char* after;
        const char* dated; ///< "T" where the row was changed today
    } cases[] = {
        {{"E", "E"}, {Allowed, AlreadySent}, "AM", "-T"},
        {{"E", "N"}, {Allowed, Allowed}, "AA", "-T"},
        {{"N", "E"}, {Allowed, AlreadySent}, "AE", "--"},
        {{"R", "M"}, {Allowed, AlreadySent}, "AM", "-T"},
        {{"M", "A"}, {AlreadySent, AlreadyAnnulled}, "MA", "--"},
        {{"E", "E", "R"}, {Allowed, Allowed, AlreadySent}, "AAM", "-TT"},
    };
    site.setToday({2024, 7, 1});
    const site::RecordTable& table = deaths.table;
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.states));
        std::vector<table::RecordNumber> twins{site.addRecord(deaths, {{table.estado, each.states[0]}})};
        const QString number = site.cell(table, twins[0], deaths.codregistr);
        for (std::size_t at = 1; at < each.states.size(); ++at)
            twins.push_back(site.addRecord(deaths, {{table.estado, each.states[at]}, {deaths.codregistr, number}}));
        const auto other = site.addRecord(deaths, {{table.estado, "E"}});
        // Today is already 01/07/2024 when the rows are added, so they are put back to an older
        // date; a T can then come from annulRecord alone.
        for (const table::RecordNumber record : twins)
            site.change(table, record, {{deaths.fecmodreg, "15/06/2024"}});
        for (std::size_t at = 0; at < twins.size(); ++at)
            EXPECT_EQ(annulRecord(site, deaths, twins[at]), each.outcomes[at]) << at;
        EXPECT_EQ(annulRecord(site, deaths, other), AlreadySent);

        QString after, dated;
        for (const table::RecordNumber record : twins) {
            after += site.cell(table, record, table.estado);
            dated += site.cell(table, record, deaths.fecmodreg) == "01/07/2024" ? "T" : "-";
        }
        EXPECT_EQ(after, each.after);
        EXPECT_EQ(dated, each.dated);
    }
}

TEST_F(KeepingTest, AFormNumberHasNineDigitsADisaAndNoOtherRecord) {
    // No live row shares this record's number, so its form number stays taken although it is
    // annulled; the next test has the opposite case.
    const auto annulled = site.addRecord(births, {{nacidviv.numformat, "010000001"}, {nacidviv.estado, "A"}});
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"080000001", ""},
        {"01000000", "Numero de Ficha Invalido\nDebe tener 9 digitos"},
        {"000000001", "Numero de Ficha Invalido\nDigitos Iniciales (00) No corresponden a una Disa"},
        {"090000001", "Numero de Ficha Invalido\nDigitos Iniciales (09) No corresponden a una Disa"},
        {"010000001", "Numero de Ficha ya existe"},
    };
    for (const auto& [typed, said] : cases)
        EXPECT_EQ(checkFormNumber(site, births, typed).lines(), said);
    // Naming the record itself leaves it out of the search, so it does not collide with its own
    // form number.
    EXPECT_TRUE(checkFormNumber(site, births, "010000001", annulled).passes);
}

// Of two certificates given one number, the one annulled is keyed again as it stands on its paper.
TEST_F(KeepingTest, TheFormOfAnAnnulledTwinIsFreeForItsCertificateKeyedAgain) {
    for (const site::Register* which : {&births, &deaths}) {
        SCOPED_TRACE(which->table.name());
        const auto kept = site.addRecord(*which, {{which->serial, "010000002"}, {which->table.estado, "E"}});
        const QString number = site.cell(which->table, kept, which->codregistr);
        // Sharing the number of the kept record makes this one a twin: it can be annulled although
        // sent, and that frees its form number.
        const auto twin = site.addRecord(
            *which, {{which->serial, "010000003"}, {which->table.estado, "E"}, {which->codregistr, number}});
        EXPECT_EQ(checkFormNumber(site, *which, "010000003").lines(), "Numero de Ficha ya existe");
        ASSERT_EQ(annulRecord(site, *which, twin), Annulment::Allowed);
        EXPECT_TRUE(checkFormNumber(site, *which, "010000003").passes);
        EXPECT_EQ(checkFormNumber(site, *which, "010000002").lines(), "Numero de Ficha ya existe");

        table::Row again(which->table);
        again.set(which->serial, "010000003");
        EXPECT_EQ(appendRecord(site, *which, again), Appending::Done);
        EXPECT_EQ(checkFormNumber(site, *which, "010000003").lines(), "Numero de Ficha ya existe");
    }
}

} // namespace
} // namespace quorvane::registers
