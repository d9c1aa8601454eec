/*
 * Checks how a DISA receives a package whose rows were altered after sending. The fixture has a
 * point send two packages, lets the DISA receive the first, and unpacks the second into rows. Each
 * test rearranges, duplicates, drops or adds rows, packs them again under the same name and hands
 * the archive to the reception. Twins must refuse the whole package, a wrong count is reported,
 * and distinct rows in another order must merge in full.
 */
#include "exchange/zip/writer.h"
#include "office.h"
#include "support/invented_records.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

using site::births, site::deaths;
using testing::IsEmpty;

// Also serves as the position of the last row, since the pairs below count from 1.
constexpr table::RecordNumber sent = 25;

/// A point that has sent a DISA one package, and has `sent` more records in a second one, which the DISA has not had.
class TwinRecords : public testing::TestWithParam<const site::Register*> {
protected:
    // Runs after the member initialisers, so the package has already been sent and the DISA has
    // had the first one.
    TwinRecords() {
        unzipInto(point.folder("abierto"), package.archive);
        const table::Table arrived = table::Table::open(data());
        for (table::RecordNumber record = 1; record <= arrived.size(); ++record)
            rows.push_back(arrived.read(record));
    }

    // The first five records are sent and received before the other 25 are added, so the second
    // package holds just those 25 and the DISA starts with five rows and one reception.
    SentPackage secondPackage() const {
        tests::addInventedRecords(point, which, 5);
        disa.receive(which, point.send(which).archive);
        tests::addInventedRecords(point, which, sent);
        return point.send(which);
    }

    Path data() const { return point.folder("abierto") / text::toPath(package.name.dataTable()); }

    /// The package again, with these rows, packed by our own writer where the DISA picks it.
    Path packed(const std::vector<table::Row>& those) const {
        // The rebuilt table takes the place of the unpacked one, under the name the package
        // expects.
        remove(data());
        {
            // The inner block ends the table's life before ZipWriter reads its file.
            table::Table table = table::Table::create(data(), table::Layout(which.table));
            for (const table::Row& row : those)
                table.append(row);
        }
        Path archive = disa.folder("entrada") / text::toPath(package.name.archive());
        // The log table goes in as it was sent, so it still announces 25 records whatever rows are
        // packed. The count test relies on this.
        ZipWriter(archive, {data(), point.folder("abierto") / text::toPath(package.name.logTable())},
                  table::systemFiles(), {})
            .publish();
        return archive;
    }

    const site::Register& which = *GetParam();
    Office point{"01010203"};
    Office disa;
    // secondPackage() uses which, point and disa, so this member must be declared after them.
    SentPackage package = secondPackage();
    std::vector<table::Row> rows; ///< the package's, in the order sent
};

TEST_P(TwinRecords, AnywhereInAPackageRefuseItWholeNamingEveryPairByItsPersonsAndWriteNothing) {
    enum class Copy { Identical, Older, Newer };
    using Pair = std::pair<std::size_t, std::size_t>;
    // The pairs cover neighbours, both ends, rows far apart and several pairs at once, because
    // neither distance nor the newer date may decide whether twins are found. No row is in two
    // pairs of one case, so the refusal speaks of two rows each time.
    const struct {
        std::vector<Pair> pairs;
        Copy copy;
        bool backwards = false; ///< the other rows in the order opposite to that sent
    } cases[] = {
        {{{1, 2}}, Copy::Identical},
        {{{1, 2}}, Copy::Older},
        {{{1, sent}}, Copy::Identical},
        {{{1, sent}}, Copy::Newer},
        {{{10, 20}}, Copy::Older},
        {{{10, 20}}, Copy::Newer},
        {{{10, 20}}, Copy::Identical},
        {{{sent - 1, sent}}, Copy::Older},
        {{{3, 17}}, Copy::Newer, true},
        {{{2, 6}, {4, 8}}, Copy::Newer},
        {{{5, 22}, {1, 12}, {9, 10}}, Copy::Older, true},
    };
    // One snapshot serves the whole loop, since no case may write anything.
    const table::Snapshot before = tablesOf(disa);
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << testing::PrintToString(each.pairs) << ", copy "
                                        << static_cast<int>(each.copy) << (each.backwards ? ", backwards" : ""));
        std::vector<table::Row> those = rows;
        // Reversed before the pairs are applied, so positions refer to the new order: {3, 17} then
        // means the rows sent 23rd and 9th.
        if (each.backwards)
            std::ranges::reverse(those);
        for (const auto& [first, second] : each.pairs) {
            const table::Row& original = those[first - 1];
            table::Row& copy = those[second - 1];
            if (each.copy == Copy::Identical) {
                // The whole row is overwritten, so the person is the same too and one name is
                // expected twice.
                copy = original;
            } else {
                // Another person under the same number, changed on another day.
                copy.copy(which.codregistr, original, which.codregistr);
                const int days = each.copy == Copy::Older ? -1 : 1;
                // Counted from the original's date, not the copy's own, so the copy is exactly one
                // day older or newer.
                text::put(copy, which.fecmodreg, text::dateOf(original, which.fecmodreg).addDays(days));
            }
        }

        const Path archive = packed(those);
        for (const auto& [first, second] : each.pairs) {
            const std::string number(those[first - 1].text(which.codregistr));
            // Constructing the Reception is enough to be refused; no merge is asked for. This part
            // covers the heading and the first person, the next one runs from that person to the
            // second, so together they fix the order of the two lines.
            EXPECT_THAT([&] { Reception(disa, which, archive); },
                        refusedWith("2 filas son de un mismo registro (coddisa 01, codred 01, codmicred 02, "
                                    "ptodigi 03, codregistr " +
                                    number + "):\n   " + personOf(which, those[first - 1]) + ", "));
            EXPECT_THAT([&] { Reception(disa, which, archive); },
                        refusedWith(personOf(which, those[first - 1]) + ", NºFicha " +
                                    std::string(those[first - 1].text(which.serial)) + ", estado N\n   " +
                                    personOf(which, those[second - 1]) + ", "));
        }
        EXPECT_THAT(filesIn(disa.crutarece()), IsEmpty());
        EXPECT_THAT(changedSince(before, tablesOf(disa)), IsEmpty());
    }
    // What remains is the first package's: one reception and five rows.
    EXPECT_EQ(disa.rows(which.receptionLog).size(), 1U);
    EXPECT_EQ(disa.rows(which.table).size(), 5U);
}

// A package that carries other than its log row says, short or long, is told; it is merged as it stands.
TEST_P(TwinRecords, ACountThatDisagreesWithTheRowsIsToldInWords) {
    // The announced 25 stays fixed while the rows vary: 1 dropped gives 24, all dropped 0, one
    // added 26. Even an empty table is accepted and told, not refused.
    const struct {
        std::size_t dropped;
        std::size_t added;
        std::string told;
    } cases[] = {
        {0, 0, ""},
        {1, 0, "El envío dice traer 25 registros y trae 24: se procesarán los que trae."},
        {sent, 0, "El envío dice traer 25 registros y trae 0: se procesarán los que trae."},
        {0, 1, "El envío dice traer 25 registros y trae 26: se procesarán los que trae."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told);
        std::vector<table::Row> those(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(each.dropped));
        // Record 1 went in the first package, so its number is not among these 25 and the extra
        // row makes no twin.
        if (each.added > 0)
            those.push_back(point.open(which.table).read(1));
        const Reception reception(disa, which, packed(those));
        EXPECT_EQ(reception.carried(), those.size());
        // Tested apart because every string starts with the empty one, so StartsWith would pass
        // whatever was told.
        if (each.told.empty())
            EXPECT_EQ(reception.countDisagreement(), "");
        else
            EXPECT_THAT(reception.countDisagreement(), testing::StartsWith(each.told));
    }
}

// A check that only compared neighbours, or kept the first of a run, would let some of these through or refuse them.
TEST_P(TwinRecords, AllOfDifferentRecordsInAnyOrderAreMergedWhole) {
    std::vector<table::Row> backwards = rows, interleaved;
    std::ranges::reverse(backwards);
    // Takes the 2nd, 4th, up to the 24th row, then the 1st, 3rd, up to the 25th, so that rows sent
    // side by side end up apart.
    for (std::size_t start : {1, 0})
        for (std::size_t at = start; at < rows.size(); at += 2)
            interleaved.push_back(rows[at]);
    // Starts at 1 for the package received in the fixture.
    std::size_t receptions = 1;
    for (const auto* those : {&backwards, &interleaved, &rows}) {
        const MergeCounts counts = disa.receive(which, packed(*those));
        EXPECT_EQ(counts.total(), sent);
        // The first order brings 25 new records; the next two bring the same ones, so they count
        // in the total but none is new.
        EXPECT_EQ(counts.nuevos, receptions == 1 ? sent : 0U);
        EXPECT_EQ(disa.answers(which), point.answers(which));
        // The increment comes last because the check on nuevos needs the old value. A repeated
        // package still adds its own reception row: 2, 3, then 4.
        EXPECT_EQ(disa.rows(which.receptionLog).size(), ++receptions);
    }
}

INSTANTIATE_TEST_SUITE_P(Of, TwinRecords, testing::Values(&births, &deaths),
                         [](const auto& info) { return info.param->table.name(); });

} // namespace
} // namespace quorvane::exchange
