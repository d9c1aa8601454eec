#include "exchange/arrival.h"
#include "office.h"
#include "support/invented_records.h"

namespace quorvane::exchange {
namespace {

using site::births, site::deaths, site::defunciones;
using testing::ElementsAre;

TEST(Reception, NewModifiedAndResentRecordsAllReachTheNationalOffice) {
    Office point("01010203"), disa("01000001"), national("00000001");
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        tests::addInventedRecords(point, which, 20);
        tests::addInventedRecords(disa, which, 5);
        EXPECT_EQ(disa.receive(which, point.send(which).archive).nuevos, 20U);
        EXPECT_EQ(national.receive(which, disa.send(which).archive).nuevos, 25U);

        point.correct(which, 3, "333333333");
        EXPECT_EQ(disa.receive(which, point.sendModified(which).archive).actualizad, 1U);

        // Two packages are lost on the way and made again, the second after a correction was lost too.
        tests::addInventedRecords(point, which, 4);
        const SentPackage lost = point.send(which);
        EXPECT_EQ(disa.receive(which, resendPackage(point.dispatch(which), lost.logRow).archive).nuevos, 4U);
        point.correct(which, 7, "777777777");
        point.sendModified(which);
        disa.receive(which, resendPackage(point.dispatch(which), point.open(which.sendLog).read(1)).archive);

        EXPECT_EQ(national.receive(which, disa.send(which).archive).nuevos, 4U);
        EXPECT_EQ(national.receive(which, disa.sendModified(which).archive).actualizad, 2U);
        EXPECT_EQ(national.answers(which), disa.answers(which));
        EXPECT_THAT(national.answers(which), testing::IsSupersetOf(point.answers(which)));
        EXPECT_EQ(national.rows(which.table).size(), 29U);
    }
}

TEST(Reception, APackageMadeBeforeOneMergedFromItsSiteCountsTheAnswersItWouldTurnBack) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        // All on one day, so that the days of change tell nothing apart.
        Office point("01010203"), inOrder, outOfOrder;
        point.addRecord(which);
        point.addRecord(which);
        const SentPackage first = point.send(which);
        point.correct(which, 1, "111111111");
        const SentPackage corrected = point.sendModified(which);
        const auto older = [&](const Office& office, const SentPackage& package) {
            return Reception(office, which, package.archive).countOlder();
        };

        EXPECT_EQ(older(inOrder, first), 0U);
        inOrder.receive(which, first.archive);
        EXPECT_EQ(older(inOrder, corrected), 0U);
        inOrder.receive(which, corrected.archive);
        // Once more, the first package would give the old answers back.
        EXPECT_EQ(older(inOrder, first), 1U);

        // The corrected record is held; the other one would only be added.
        outOfOrder.receive(which, corrected.archive);
        EXPECT_EQ(older(outOfOrder, first), 1U);
        // Made again, the first package carries the records as they stand now, under a number of its own.
        const SentPackage again = resendPackage(point.dispatch(which), first.logRow);
        EXPECT_EQ(older(outOfOrder, again), 0U);
        outOfOrder.receive(which, again.archive);
        EXPECT_EQ(outOfOrder.answers(which), inOrder.answers(which));
        EXPECT_EQ(outOfOrder.answers(which), point.answers(which));
    }
}

TEST(Reception, ThePackageNumbersOfOneSiteSayNothingOfAnothers) {
    Office point("01010203"), network("01010000"), disa;
    point.addRecord(births);
    disa.receive(births, point.send(births).archive);
    point.correct(births, 1, "111111111");
    disa.receive(births, point.sendModified(births).archive);
    // The record is corrected again and reaches the office the other way, in the network's first package of changes.
    point.correct(births, 1, "222222222");
    network.receive(births, point.sendModified(births).archive);
    const Path onward = network.sendModified(births).archive;
    EXPECT_EQ(Reception(disa, births, onward).countOlder(), 0U);
}

TEST(Reception, WhatThisOfficeHasNotPassedOnStaysDue) {
    const auto record = [](std::string_view state, int package, const char* surname) {
        return table::Row(defunciones)
            .set(defunciones.estado, state)
            .set(defunciones.numenvio, package)
            .set(defunciones.usuario, "USUARIO " + std::to_string(package))
            .set(defunciones.id22apepat, surname);
    };
    constexpr int theirs = 5;
    constexpr int ours = 9;
    const struct {
        const char* arrives;
        const char* held;
        bool answersDiffer;
        const char* stored;
        int package;
    } cases[] = {
        {"N", nullptr, false, "N", theirs}, {"M", nullptr, false, "M", theirs}, {"A", nullptr, false, "A", theirs},
        {"E", nullptr, false, "N", theirs}, {"R", nullptr, false, "N", theirs}, {"N", "E", false, "N", theirs},
        {"M", "E", true, "M", theirs},      {"E", "N", true, "N", theirs},      {"R", "M", false, "M", ours},
        {"E", "E", false, "E", ours},       {"E", "R", false, "R", ours},       {"E", "E", true, "M", ours},
        {"R", "R", true, "M", ours},        {"E", "A", true, "A", ours},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.arrives << " over " << (each.held ? each.held : "nothing"));
        const table::Row arrived = record(each.arrives, theirs, "LLEGADO");
        const table::Row stored =
            each.held ? storedOver(deaths, arrived, record(each.held, ours, each.answersDiffer ? "OTRO" : "LLEGADO"))
                      : storedAsNew(deaths, arrived);
        EXPECT_EQ(stored.text(defunciones.estado), each.stored);
        EXPECT_EQ(stored.integer(defunciones.numenvio), each.package);
        EXPECT_EQ(stored.text(defunciones.id22apepat), "LLEGADO");
    }
}

TEST(Reception, APackageMergedTwiceReplacesItsOwnRecordsAndIsLoggedTwice) {
    Office point("01010203"), disa;
    point.addRecord(births);
    point.addRecord(births);
    disa.add(site::regnoproce, {{site::regnoproce.codregistr, "00000009"}});
    disa.setToday({2024, 6, 18});
    // From the work folder itself, which every reception empties.
    const Path archive = disa.crutarece() / "SNAC010102030001.zip";
    copy_file(point.send(births).archive, archive);

    disa.receive(births, archive);
    disa.receive(births, archive);

    const std::string sent = point.rows(site::logenvio).at(0) + "20240618|";
    EXPECT_THAT(disa.rows(site::logrecep),
                ElementsAre(sent + "       2|       0|       2|", sent + "       0|       2|       2|"));
    EXPECT_EQ(disa.answers(births), point.answers(births));
    EXPECT_EQ(disa.open(site::regnoproce).size(), 0U);
}

TEST(Reception, ARecordHeldByAClerkStopsTheWholeMergeUntilItIsLetGo) {
    Office point("01010203"), disa;
    point.addRecord(deaths);
    point.addRecord(deaths);
    disa.receive(deaths, point.send(deaths).archive);
    point.correct(deaths, 1, "111111111");
    point.correct(deaths, 2, "222222222");
    const Reception reception(disa, deaths, point.sendModified(deaths).archive);

    auto held = disa.open(defunciones).lock(2);
    EXPECT_THAT([&] { reception.merge(); }, refusedWith("0101020300000002"));
    EXPECT_EQ(disa.states(deaths), "NN");
    held.reset();
    reception.merge();
    EXPECT_EQ(disa.states(deaths), "MM");
}

} // namespace
} // namespace quorvane::exchange
