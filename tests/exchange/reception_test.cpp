/*
 * Passes packages between small made-up offices and checks what the receiver ends up holding, for
 * births and deaths alike in most tests. A point adds or corrects records and sends them; the
 * receiver surveys and merges the archive, and its counts of new, updated and omitted records are
 * compared with the versions carried. At the end the answers of both offices are usually compared,
 * without state or package number. The order of the calls matters throughout, since a package
 * takes its records as they stand when it is made.
 */
#include "exchange/arrival.h"
#include "exchange/backup.h"
#include "exchange/restore.h"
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
        // The archive in `lost` is never received; its log row is enough to make the package again
        // with the same 4 records.
        EXPECT_EQ(disa.receive(which, resendPackage(point.dispatch(which), lost.logRow).archive).nuevos, 4U);
        point.correct(which, 7, "777777777");
        point.sendModified(which);
        // The first package in the log holds records 1 to 20, so making it again brings the
        // correction of record 7 that the lost package carried. The records of it that were passed
        // on already, with the same answers, do not become due again.
        disa.receive(which, resendPackage(point.dispatch(which), point.open(which.sendLog).read(1)).archive);

        EXPECT_EQ(national.receive(which, disa.send(which).archive).nuevos, 4U);
        // Records 3 and 7, both corrected after the national office had received them.
        EXPECT_EQ(national.receive(which, disa.sendModified(which).archive).actualizad, 2U);
        EXPECT_EQ(national.answers(which), disa.answers(which));
        EXPECT_THAT(national.answers(which), testing::IsSupersetOf(point.answers(which)));
        // 20 + 5 + 4: the packages made again added no second copy of a record.
        EXPECT_EQ(national.rows(which.table).size(), 29U);
    }
}

/// A point's packages of one day, and the version of each of its records that each carries: 0 for the first.
struct OneDay {
    // The two lists run in step: `carried[i]` describes `sent[i]`.
    std::vector<SentPackage> sent;
    std::vector<std::map<table::RecordNumber, int>> carried;
};

/// p1 = {r1, r2}, p2 = {r1 corrected}, and p3 either a new r3 or both corrected again.
OneDay oneDay(Office& point, const site::Register& which, bool thirdCorrectsBoth) {
    // Each correction is made after the package with the former version has gone out, so the
    // versions stay apart in the archives. sendModified then picks up just what was corrected
    // since, which is why p2 carries r1 at version 1 and not r2.
    OneDay made;
    point.addRecord(which);
    point.addRecord(which);
    made.sent.push_back(point.send(which));
    made.carried.push_back({{1, 0}, {2, 0}});
    point.correct(which, 1, "111111111");
    made.sent.push_back(point.sendModified(which));
    made.carried.push_back({{1, 1}});
    if (thirdCorrectsBoth) {
        point.correct(which, 1, "222222222");
        point.correct(which, 2, "333333333");
        made.sent.push_back(point.sendModified(which));
        made.carried.push_back({{1, 2}, {2, 1}});
    } else {
        point.addRecord(which);
        made.sent.push_back(point.send(which));
        made.carried.push_back({{3, 0}});
    }
    return made;
}

/// "Registros Grabados", "Registros Actualizados" and "Registros Omitidos".
std::array<std::size_t, 3> summaryOf(const Office::Received& received) {
    // An EXPECT and a plain return, since ASSERT needs a function that returns void. A package
    // left out gives three zeros besides the failure.
    EXPECT_TRUE(received.merged);
    if (!received.merged)
        return {};
    return {received.merged->nuevos, received.merged->actualizad, received.merged->omitidos};
}

TEST(Reception, PackagesOfOneDayInAnyOrderLeaveTheNewestVersionOfEveryRecordWithNothingAsked) {
    for (const site::Register* each : {&births, &deaths}) {
        for (const bool thirdCorrectsBoth : {false, true}) {
            const site::Register& which = *each;
            Office point("01010203");
            const OneDay made = oneDay(point, which, thirdCorrectsBoth);
            // Must start sorted: next_permutation reports nothing found once it wraps round to
            // this order, so all six orders are run.
            std::array order{0, 1, 2};
            do {
                SCOPED_TRACE(testing::Message()
                             << which.table.name() << (thirdCorrectsBoth ? " {r1'', r2'}" : " {r3}") << " received as p"
                             << order[0] + 1 << " p" << order[1] + 1 << " p" << order[2] + 1);
                Office disa;
                std::map<table::RecordNumber, int> newest;
                for (const int package : order) {
                    std::array<std::size_t, 3> expected{};
                    for (const auto& [record, version] : made.carried[package]) {
                        const auto held = newest.find(record);
                        // Index 0 is a record not held yet, 1 the same or a newer version, 2 an
                        // older one. For p2 p1 p3 with a new r3, p2 gives {1, 0, 0}, p1 gives {1,
                        // 0, 1} because r2 is new and r1 older, and p3 gives {1, 0, 0}.
                        ++expected[held == newest.end() ? 0 : version >= held->second ? 1 : 2];
                        newest[record] = std::max(version, held == newest.end() ? version : held->second);
                    }
                    const Office::Received received = disa.receiveByDefault(which, made.sent[package].archive);
                    EXPECT_FALSE(received.askedAsOurOwn);
                    EXPECT_EQ(received.survey.correctedHere, 0U);
                    // Nothing was corrected at this office, so what the merge omits is exactly
                    // what the survey calls older.
                    EXPECT_EQ(received.survey.older, expected[2]);
                    EXPECT_EQ(summaryOf(received), expected) << "p" << package + 1;
                }
                EXPECT_EQ(disa.answers(which), point.answers(which));
            } while (std::ranges::next_permutation(order).found);
        }
    }
}

TEST(Reception, APackageReceivedAgainOrMadeAgainTurnsNoCorrectionBack) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        Office point("01010203"), disa;
        const OneDay made = oneDay(point, which, false);
        for (const SentPackage& sent : made.sent)
            disa.receiveByDefault(which, sent.archive);

        // p1 once more: r1 is older than the version held, r2 the very one.
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, made.sent[0].archive)), (std::array<std::size_t, 3>{0, 1, 1}));
        EXPECT_EQ(disa.answers(which), point.answers(which));
        // Made again, p1 carries the records as they stand now, under a number of its own.
        const SentPackage again = resendPackage(point.dispatch(which), made.sent[0].logRow);
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, again.archive)), (std::array<std::size_t, 3>{0, 2, 0}));
        EXPECT_EQ(disa.answers(which), point.answers(which));
    }
}

TEST(Reception, ThePackageNumbersOfOneSenderSayNothingOfAnothers) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        Office a("01010203"), b("01010204"), network("01010000"), disa;
        const OneDay ofA = oneDay(a, which, false);
        const OneDay ofB = oneDay(b, which, false);
        // The network's own packages come first, so that the one that carries b's records on has a higher number
        // than any of b's.
        for (int own = 0; own < 2; ++own) {
            network.addRecord(which);
            network.send(which);
        }
        // The network's own two records have gone out already, so its next package holds just r1
        // and r2 of b, both still uncorrected.
        network.receive(which, ofB.sent[0].archive);
        const SentPackage onward = network.send(which);
        ASSERT_EQ(onward.logRow.integer(which.sendLog.numenvio), 3);

        using Summary = std::array<std::size_t, 3>;
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, ofA.sent[1].archive)), (Summary{1, 0, 0}));
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, ofB.sent[0].archive)), (Summary{2, 0, 0}));
        // Within one sender the numbers do count: a's 1 is lower than its 2, so r1 is omitted as
        // older, while r2 is new.
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, ofA.sent[0].archive)), (Summary{1, 0, 1}));
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, onward.archive)), (Summary{0, 2, 0}));
        // Number 2 of b is lower than the network's 3, which brought the version held, but it is b's own and later.
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, ofB.sent[1].archive)), (Summary{0, 1, 0}));
        for (const OneDay* made : {&ofA, &ofB})
            EXPECT_EQ(summaryOf(disa.receiveByDefault(which, made->sent[2].archive)), (Summary{1, 0, 0}));

        // The network's own two records are absent, as its packages 1 and 2 were not given to this
        // office.
        std::vector<std::string> both = a.answers(which);
        std::ranges::copy(b.answers(which), std::back_inserter(both));
        EXPECT_THAT(disa.answers(which), testing::UnorderedElementsAreArray(both));
    }
}

TEST(Reception, AfterARestorePackagesReceivedAgainBringBackWhatItTookAndNoOlderVersion) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        Office point("01010203"), disa;
        const OneDay made = oneDay(point, which, false);
        disa.receiveByDefault(which, made.sent[0].archive);
        // The copy holds r1 and r2 as p1 brought them, so the restore undoes the correction of r1
        // and takes r3 away.
        const Path copy = backUp(disa, which, disa.folder("copias"));
        disa.receiveByDefault(which, made.sent[1].archive);
        disa.receiveByDefault(which, made.sent[2].archive);
        restore(disa, which, copy);

        using Summary = std::array<std::size_t, 3>;
        // The restore put r1 back as p1 brought it, and p2 is newer than that.
        const Office::Received second = disa.receiveByDefault(which, made.sent[1].archive);
        EXPECT_EQ(second.survey.older, 0U);
        EXPECT_EQ(summaryOf(second), (Summary{0, 1, 0}));
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, made.sent[2].archive)), (Summary{1, 0, 0}));
        EXPECT_EQ(summaryOf(disa.receiveByDefault(which, made.sent[0].archive)), (Summary{0, 1, 1}));
        EXPECT_EQ(disa.answers(which), point.answers(which));
    }
}

TEST(Reception, ARecordCorrectedHereIsReplacedOnlyWhenTheClerkSaysSo) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        Office point("01010203"), disa;
        // Made before the office kept which package brought each record: the first reception makes the table.
        for (const char* extension : {".dbf", ".cdx"})
            std::filesystem::remove(disa.crutadata() / (which.origin.name() + extension));
        point.addRecord(which);
        point.addRecord(which);
        disa.receiveByDefault(which, point.send(which).archive);
        disa.correct(which, 1, "999999999");
        const std::vector<std::string> correctedHere = disa.answers(which);
        point.correct(which, 1, "111111111");
        point.correct(which, 2, "222222222");
        const Path corrected = point.sendModified(which).archive;

        const Office::Received kept = disa.receiveByDefault(which, corrected);
        EXPECT_EQ(kept.survey.correctedHere, 1U);
        EXPECT_EQ(summaryOf(kept), (std::array<std::size_t, 3>{0, 1, 1}));
        EXPECT_EQ(disa.answers(which).at(0), correctedHere.at(0));
        EXPECT_EQ(disa.answers(which).at(1), point.answers(which).at(1));

        // Keeping the correction settled nothing for good: r1 is surveyed as corrected here once
        // more, and now it is replaced along with r2, which makes 2.
        const Reception again(disa, which, corrected);
        EXPECT_EQ(again.survey().correctedHere, 1U);
        EXPECT_EQ(again.merge({}, Corrections::Replaced).actualizad, 2U);
        EXPECT_EQ(disa.answers(which), point.answers(which));
    }
}

TEST(Reception, APackageOfThisSitesOwnCodesIsAskedAboutWhole) {
    for (const site::Register* each : {&births, &deaths}) {
        const site::Register& which = *each;
        SCOPED_TRACE(which.table.name());
        // The two keys differ in their last pair alone, so sharing the first three pairs does not
        // make a package this site's own.
        Office disa, point("01000002");
        disa.addRecord(which);
        point.addRecord(which);
        const Office::Received own = disa.receiveByDefault(which, disa.send(which).archive);
        EXPECT_TRUE(own.askedAsOurOwn);
        EXPECT_FALSE(own.merged);
        EXPECT_FALSE(disa.receiveByDefault(which, point.send(which).archive).askedAsOurOwn);
    }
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
    // With nothing held, an arriving E or R becomes N, since this office has yet to pass the
    // record on; N, M and A stay. When E or R arrives over E or R, the held state and number 9
    // stay if the answers agree, and the state becomes M if they differ. A held N, M or A keeps
    // its state, but N takes number 5. An arriving N or M replaces a held E together with its
    // number.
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
    // A row left over from before, which must be gone after the receptions.
    disa.add(site::regnoproce, {{site::regnoproce.codregistr, "00000009"}});
    disa.setToday({2024, 6, 18});
    // From the work folder itself, which every reception empties.
    const Path archive = disa.crutarece() / "SNAC010102030001.zip";
    copy_file(point.send(births).archive, archive);

    disa.receive(births, archive);
    // Works only if the first reception spared the archive when it emptied the folder.
    disa.receive(births, archive);

    // `rows` ends each cell with a bar, so the sender's log row can be continued with the date and
    // counts of the reception.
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
    // The key in the message is the point's 01010203 followed by 00000002, the record that is
    // held.
    EXPECT_THAT([&] { reception.merge(); }, refusedWith("0101020300000002"));
    // Record 1 was free, yet it keeps its state too: the refusal leaves no part of the package
    // merged.
    EXPECT_EQ(disa.states(deaths), "NN");
    held.reset();
    // The same Reception can merge after a refusal, with no need to make another.
    reception.merge();
    EXPECT_EQ(disa.states(deaths), "MM");
}

} // namespace
} // namespace quorvane::exchange
