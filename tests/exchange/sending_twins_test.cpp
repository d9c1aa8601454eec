/*
 * Checks what sending does when two rows of a register carry the same codregistr. Live twins make
 * the send fail before it writes, with a message naming their persons, while an annulled or
 * deleted twin does not stand in the way. The cases shape a fresh Point through chained edits,
 * then send by one of three routes: a first send, modified records, or an earlier package again.
 * The same tests run for births and for deaths.
 */
#include "office.h"
#include "support/invented_records.h"

namespace quorvane::exchange {
namespace {

using site::births, site::deaths;
using testing::IsEmpty;
using Rows = std::vector<table::RecordNumber>;

/// A point with five records of invented persons, and more, some of which a workstation without record locks gave
/// another's number.
struct Point {
    // The office is built by its member initialiser before this body runs, so records 1 to 5 go
    // into a ready table. The register is kept by reference and has to outlive the Point.
    explicit Point(const site::Register& which) : which(which) { tests::addInventedRecords(office, which, 5); }

    // New rows go after the existing ones: add(1) on a new Point makes record 6. Returning the
    // Point lets a case chain its steps, and their order matters, as a send between them marks
    // what is there so far.
    Point& add(std::size_t count) {
        tests::addInventedRecords(office, which, count);
        return *this;
    }
    /// The record takes the other's number, as the second of two workstations that read one counter gave it.
    Point& giveNumber(table::RecordNumber record, table::RecordNumber of) {
        // giveNumber(6, 2) puts row 2's codregistr into row 6 and leaves its person, serial and
        // state, so the two rows can still be told apart in the refusal.
        office.change(which.table, record, {{which.codregistr, office.cell(which.table, of, which.codregistr)}});
        return *this;
    }
    Point& setState(table::RecordNumber record, const char* state) {
        office.change(which.table, record, {{which.table.estado, state}});
        return *this;
    }
    Point& send() {
        office.send(which);
        return *this;
    }
    // Opens the table anew on each call, so it sees the edits made so far.
    table::Row row(table::RecordNumber record) const { return office.open(which.table).read(record); }

    /// What a refusal says of the rows of one number, in their order.
    std::string named(const Rows& rows) const {
        // For rows {2, 6} this gives "2 filas son de un mismo registro", the point's code 01010203
        // split into its four parts, codregistr 00000002, then a line for row 2 and one for row 6.
        // The number is read from rows[0], so the list must not be empty and its rows must already
        // share it.
        std::string text = std::to_string(rows.size()) +
                           " filas son de un mismo registro (coddisa 01, codred 01, codmicred 02, ptodigi 03, " +
                           "codregistr " + std::string(row(rows[0]).text(which.codregistr)) + "):\n";
        for (const table::RecordNumber record : rows)
            text += "   " + personOf(which, row(record)) + ", NºFicha " + std::string(row(record).text(which.serial)) +
                    ", estado " + std::string(row(record).text(which.table.estado)) + "\n";
        return text;
    }

    const site::Register& which;
    Office office{"01010203"};
};

class SendingTwins : public testing::TestWithParam<const site::Register*> {
protected:
    const site::Register& which = *GetParam();
};

enum class Kind { First, Modified, Again };

TEST_P(SendingTwins, AreRefusedBeforeAnythingIsWrittenNamingEveryPairByItsPersons) {
    // The twin need not be in the package: where rows 1 to 5 went before, only row 6 is due, yet
    // the refusal names 2 and 6. With row 7 annulled as a third bearer of number 2, the message
    // still counts two rows.
    const struct {
        const char* what;
        std::function<void(Point&)> make;
        Kind kind;
        std::vector<Rows> twins;
    } cases[] = {
        {"both in the package", [](Point& p) { p.add(1).giveNumber(6, 2); }, Kind::First, {{2, 6}}},
        {"one in it, the other sent before", [](Point& p) { p.send().add(1).giveNumber(6, 2); }, Kind::First, {{2, 6}}},
        {"two pairs", [](Point& p) { p.add(3).giveNumber(6, 2).giveNumber(8, 4); }, Kind::First, {{2, 6}, {4, 8}}},
        {"three rows of one number",
         [](Point& p) { p.add(2).giveNumber(7, 3).giveNumber(6, 3); },
         Kind::First,
         {{3, 6, 7}}},
        {"a modified one whose twin went before",
         [](Point& p) { p.add(1).send().giveNumber(6, 3).office.correct(p.which, 3, "333333333"); },
         Kind::Modified,
         {{3, 6}}},
        {"both in an earlier package, resent",
         [](Point& p) { p.add(1).send().giveNumber(6, 2); },
         Kind::Again,
         {{2, 6}}},
        {"an annulled row hides no live pair",
         [](Point& p) { p.add(2).giveNumber(6, 2).giveNumber(7, 2).setState(7, "A"); },
         Kind::First,
         {{2, 6}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Point point(which);
        each.make(point);
        const Path outbox = point.office.folder("salida");
        // Taken after make, which may itself have sent a package, so that only the refused send is
        // compared.
        const table::Snapshot before = tablesOf(point.office);
        const QStringList archives = filesIn(outbox);
        // Runs once per expected group, so a refusal must also leave the office such that the next
        // attempt is refused alike. The Again cases send once in make, which gives the log its row
        // 1.
        const auto send = [&] {
            if (each.kind == Kind::First)
                point.office.send(which);
            else if (each.kind == Kind::Modified)
                point.office.sendModified(which);
            else
                resendPackage(point.office.dispatch(which), point.office.open(which.sendLog).read(1));
        };
        for (const Rows& rows : each.twins)
            EXPECT_THAT(send, refusedWith(point.named(rows)));
        EXPECT_THAT(changedSince(before, tablesOf(point.office)), IsEmpty());
        EXPECT_EQ(filesIn(outbox), archives);
    }
}

// The row annulled of two that carried one number stays behind, and the package's log counts what it carries.
TEST_P(SendingTwins, LeaveOutAnAnnulledRowWhoseNumberALiveRowCarries) {
    // An annulled row is left out only when a live row bears its number. With row 2 annulled, row
    // 6 travels in its own place as number 2, hence 1,3,4,5,2; annulled under its own number 6, it
    // still travels.
    const struct {
        const char* what;
        std::function<void(Point&)> make;
        Kind kind;
        const char* numbers; ///< of the records that travel
    } cases[] = {
        {"a resend of the package", [](Point& p) { p.add(1).send().giveNumber(6, 2).setState(6, "A"); }, Kind::Again,
         "1,2,3,4,5"},
        {"the other one annulled", [](Point& p) { p.add(1).send().giveNumber(6, 2).setState(2, "A"); }, Kind::Again,
         "1,3,4,5,2"},
        {"an annulled row of its own number", [](Point& p) { p.add(1).send().setState(6, "A"); }, Kind::Again,
         "1,2,3,4,5,6"},
        {"a deleted twin",
         [](Point& p) {
             p.add(1).giveNumber(6, 2);
             // ASSERT_TRUE needs a function returning void, and on failure leaves this lambda, not
             // the test.
             ASSERT_TRUE(p.office.open(p.which.table).remove(6));
         },
         Kind::First, "1,2,3,4,5"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Point point(which);
        each.make(point);
        const SentPackage sent = each.kind == Kind::First ? point.office.send(which)
                                                          : resendPackage(point.office.dispatch(which),
                                                                          point.office.open(which.sendLog).read(1));
        unzipInto(point.office.folder("abierto"), sent.archive);
        QStringList numbers;
        table::Table::open(point.office.folder("abierto") / text::toPath(sent.name.dataTable()))
            .scan([&](const table::RowView& row) {
                // The conversion drops the leading zeros: 00000002 is listed as 2.
                numbers << QString::number(text::of(row, which.codregistr).toInt());
            });
        EXPECT_EQ(numbers.join(','), each.numbers);
        const site::SendLog& log = which.sendLog;
        // The log row is that of the new package: five after a twin is left out, though the first
        // send carried six.
        EXPECT_EQ(sent.logRow.integer(log.cantreg), numbers.size());
        EXPECT_EQ(sent.logRow.text(log.reginicial), "00000001");
        // regfinal is the highest number carried, not the last: 1,3,4,5,2 ends in 2 but gives
        // 00000005.
        EXPECT_EQ(sent.logRow.text(log.regfinal), numbers.size() == 6 ? "00000006" : "00000005");
        std::filesystem::remove_all(point.office.folder("abierto"));
    }
}

// The table's name becomes the test's suffix, so it has to be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Of, SendingTwins, testing::Values(&births, &deaths),
                         [](const auto& info) { return info.param->table.name(); });

} // namespace
} // namespace quorvane::exchange
