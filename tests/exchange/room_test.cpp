/*
 * Runs whole receptions on a small disk mounted for the purpose, to check that the room estimated
 * beforehand is enough and that a refused or broken reception leaves the office as it was. A test
 * calls receive, which has a second process mount the disk, copy the office onto it and run
 * receiveHere. That method leaves a chosen amount of room free, receives the package and writes
 * down what it saw as text. The first process reads the text back into an Outcome, on which the
 * test makes its checks.
 */
#include "counting_files.h"
#include "exchange/room.h"
#include "exchange/zip/reader.h"
#include "office.h"
#include "support/invented_records.h"
#include "support/second_process.h"

#include <sys/mount.h>

#include <fstream>

namespace quorvane::exchange {
namespace {

using site::deaths, site::defunciones, site::logrecepdef;
using testing::HasSubstr, testing::IsEmpty, testing::StartsWith;

constexpr std::uint64_t kilobyte = 1 << 10;

/// Takes that many bytes of a disk, in a file of its own.
void fill(const Path& file, std::uint64_t bytes) {
    // Appends real bytes in blocks of one megabyte and a shorter last one, so 2.5 MB go as 1, 1
    // and 0.5. A failed write ends the loop, as happens when the disk fills up.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    const std::string block(kilobyte * kilobyte, '#');
    for (; bytes > 0 && out; bytes -= std::min<std::uint64_t>(bytes, block.size()))
        out.write(block.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(bytes, block.size())));
}

/// What one reception did on a disk of its own.
struct Outcome {
    std::uint64_t estimate = 0; ///< what receptionTakes said that it would take on the disk
    std::uint64_t freeBefore = 0;
    std::uint64_t freeAfter = 0;
    std::uint64_t leastFree = 0; ///< while it wrote
    std::uint64_t written = 0;   ///< to Recep
    bool registerAsItWas = false;
    bool logAsItWas = false;
    std::string leftInRecep;
    std::string said; ///< the counts, or the refusal

    std::uint64_t taken() const { return freeBefore - freeAfter; }
    // Can be more than what is taken at the end, since files that the reception removes again
    // count while they stand.
    std::uint64_t mostTaken() const { return freeBefore - leastFree; }
};

/// How many deaths the office holds, and how many the package brings: so many that the office's tags are built
/// afresh, or so few beside those held that its trees are edited.
struct Sizes {
    std::size_t held;
    std::size_t sent;
};

// The test library finds this by the namespace of Sizes, so it has to stay beside it; otherwise a
// failure would print the raw bytes.
void PrintTo(const Sizes& sizes, std::ostream* out) {
    *out << sizes.sent << " into " << sizes.held;
}

/// An office that receives, on a disk just as large as a test wants, a package of deaths that a point sent.
class ReceptionOnASmallDisk : public testing::TestWithParam<Sizes> {
protected:
    ReceptionOnASmallDisk() : package(sent(point)) { tests::addInventedRecords(disa, deaths, GetParam().held); }

    // Static because it runs while the package member is being initialised, before the fixture is
    // complete.
    static SentPackage sent(const Office& point) {
        tests::addInventedRecords(point, deaths, GetParam().sent);
        return point.send(deaths);
    }

    /// Receives the package in a second process, in which the data directory is a disk of its own with `spare` bytes
    /// more than the reception's estimate and the reserve (or fewer, when negative). `duringMerge` is called once,
    /// before the first write to the register. `Recep` may be another disk, of room enough.
    std::optional<Outcome> receive(std::int64_t spare, const std::function<void()>& duringMerge = {},
                                   bool recepApart = false) const {
        // The disk mounted on the data directory will hide the files under it, so they are copied
        // aside first and copied back onto the new disk.
        const Path data = disa.crutadata();
        const Path copy = disa.folder("copia");
        std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
        const auto onItsOwnDisk = [&] {
            // As large as the office's files, the whole package twice and the reserve.
            const std::uint64_t rows = GetParam().held + GetParam().sent;
            const std::uint64_t size = 2 * (Room::reserve + 4 * rows * defunciones.rowSize()) + (16 << 20);
            const std::string options = "size=" + std::to_string(size / kilobyte) + "k";
            // The order matters: nothing is mounted unless the first call succeeds.
            if (!tests::mountsOfItsOwn() || mount("tmpfs", data.c_str(), "tmpfs", 0, options.c_str()) != 0)
                return false;
            std::filesystem::copy(copy, data, std::filesystem::copy_options::recursive);
            const Path recep = disa.crutarece();
            // The folder has to exist before a disk can be mounted on it.
            create_directories(recep);
            return !recepApart || mount("tmpfs", recep.c_str(), "tmpfs", 0, options.c_str()) == 0;
        };
        const auto said = tests::saidInSecondProcess(onItsOwnDisk, [&] { return receiveHere(spare, duringMerge); });
        if (!said)
            return std::nullopt;
        // The first line holds seven values parted by blanks, the second the files left in Recep,
        // and the rest what was said. The order is that in which receiveHere writes them.
        std::istringstream fields(*said);
        Outcome outcome;
        fields >> outcome.estimate >> outcome.freeBefore >> outcome.freeAfter >> outcome.leastFree >> outcome.written >>
            outcome.registerAsItWas >> outcome.logAsItWas;
        // Drops the end of the first line; the next line may be empty, and reading it with the
        // operator would skip past it.
        fields.ignore();
        std::getline(fields, outcome.leftInRecep);
        // Read to the end rather than to a line break, because a refusal has several lines.
        std::getline(fields, outcome.said, '\0');
        return outcome;
    }

    // Runs in the second process, so its findings go back as text. Failures of the reception are
    // caught and become part of that text.
    std::string receiveHere(std::int64_t spare, const std::function<void()>& duringMerge) const {
        const Path recep = disa.crutarece();
        CountingFiles files(recep);
        const site::Site workstation(disa.crutacliente(), disa.crutadata(), files);
        create_directories(recep);
        Outcome outcome;
        {
            ZipReader reader(package.archive, files);
            const Path table = recep / text::toPath(package.name.dataTable());
            // Asks the same functions as a reception would weigh, and keeps only the share that
            // falls on the disk of the data directory.
            outcome.estimate = receptionTakes(workstation, deaths,
                                              reader.unpacking({table, recep / text::toPath(package.name.logTable())}),
                                              reader.declaredRows(table.filename().string()))
                                   .takenOn(disa.crutadata());
        }
        const std::uint64_t bound = outcome.estimate + Room::reserve;
        // Leaves free just the bound plus `spare`. A negative `spare` wraps round in the unsigned
        // sum and still comes out right: -65536 leaves 64 KB less than the bound. The disk must
        // have more than that free to begin with, or the difference would wrap as well.
        fill(disa.crutadata() / "ajeno.bin", files.available(disa.crutadata()) - (bound + spare));

        const std::vector<std::string> register_ = disa.rows(defunciones), log = disa.rows(logrecepdef);
        bool merging = false;
        // Starts from the present value, since a minimum that started from zero would stay there.
        outcome.leastFree = files.available(disa.crutadata());
        // Called before a write, so it sees the room left by the writes before it; the room after
        // the last one is added below, from freeAfter.
        files.beforeWrite = [&](const Path& file) {
            outcome.leastFree = std::min(outcome.leastFree, table::systemFiles().available(disa.crutadata()));
            if (!merging || !duringMerge || !table::equalIgnoringCase(file.filename().string(), "defunciones.dbf"))
                return;
            // Cleared before the call, so that later writes to the register do not take the room
            // again.
            merging = false;
            duringMerge();
        };
        outcome.freeBefore = files.available(disa.crutadata());
        try {
            const Reception reception(workstation, deaths, package.archive);
            // Set only once the package has been opened, so that `duringMerge` cannot run during
            // what the constructor does.
            merging = true;
            const MergeCounts counts = reception.merge();
            outcome.said = std::to_string(counts.nuevos) + " nuevos";
        } catch (const std::exception& error) {
            outcome.said = error.what();
        }
        // Measured after the reception has been destroyed, so that what it clears away at its end
        // counts as free.
        outcome.freeAfter = files.available(disa.crutadata());
        outcome.leastFree = std::min(outcome.leastFree, outcome.freeAfter);
        std::ostringstream fields;
        fields << outcome.estimate << ' ' << outcome.freeBefore << ' ' << outcome.freeAfter << ' ' << outcome.leastFree
               << ' ' << files.written << ' ' << (disa.rows(defunciones) == register_) << ' '
               << (disa.rows(logrecepdef) == log) << '\n'
               << filesIn(recep).join(" ").toStdString() << '\n'
               << outcome.said;
        return fields.str();
    }

    Office disa;
    // Has to be declared before the package, which is made from it.
    Office point{"01010203"};
    const SentPackage package;
};

// A macro and not a function, because the skip returns from the function in which it stands, and
// that must be the test itself.
#define SKIP_WITHOUT_A_DISK_OF_ITS_OWN(outcome)                                                                        \
    if (!(outcome))                                                                                                    \
    GTEST_SKIP() << "this machine lets no process mount a disk of its own on a folder"

TEST_P(ReceptionOnASmallDisk, JustUnderTheBoundMergesAndLeavesTheReserve) {
    // With 64 KB to spare, a reception that took its whole estimate would still leave the reserve
    // and those 64 KB.
    const auto outcome = receive(64 * kilobyte);
    SKIP_WITHOUT_A_DISK_OF_ITS_OWN(outcome);
    EXPECT_EQ(outcome->said, std::to_string(GetParam().sent) + " nuevos");
    EXPECT_GE(outcome->leastFree, Room::reserve);
    EXPECT_LE(outcome->mostTaken(), outcome->estimate);
    // Recorded in the test report, so that one can see how close the estimate comes to what was
    // really taken.
    RecordProperty("estimate", std::to_string(outcome->estimate));
    RecordProperty("most taken", std::to_string(outcome->mostTaken()));
    RecordProperty("taken at the end", std::to_string(outcome->taken()));
}

TEST_P(ReceptionOnASmallDisk, JustOverTheBoundIsRefusedForTheRoomItWouldLeaveBeforeAByteIsWritten) {
    // The cast keeps the product signed: -64 times 1024 is -65536, where an unsigned factor would
    // give a huge number.
    const auto outcome = receive(-64 * static_cast<std::int64_t>(kilobyte));
    SKIP_WITHOUT_A_DISK_OF_ITS_OWN(outcome);
    EXPECT_THAT(outcome->said,
                StartsWith("La recepción de " + package.name.archive().toStdString() + " dejaría en el disco de " +
                           disa.crutadata().string() +
                           " menos de los 64 MB libres que se dejan para que se pueda seguir grabando.\nOcupa hasta "));
    EXPECT_EQ(outcome->written, 0U);
    // The count of bytes covers Recep alone; the free room also shows what might have stayed
    // elsewhere on the disk.
    EXPECT_EQ(outcome->freeAfter, outcome->freeBefore);
    EXPECT_THAT(outcome->leftInRecep, IsEmpty());
    EXPECT_TRUE(outcome->registerAsItWas);
    EXPECT_TRUE(outcome->logAsItWas);
}

TEST_P(ReceptionOnASmallDisk, InAnotherDiskThanRecepIsWeighedWithWhatTheMergeTakesThere) {
    // The empty braces stand for no action during the merge, and `true` puts Recep on a second
    // disk.
    const auto outcome = receive(-64 * static_cast<std::int64_t>(kilobyte), {}, true);
    SKIP_WITHOUT_A_DISK_OF_ITS_OWN(outcome);
    EXPECT_THAT(outcome->said, StartsWith("La recepción de " + package.name.archive().toStdString() +
                                          " dejaría en el disco de " + disa.crutadata().string() + " menos de "));
    EXPECT_EQ(outcome->freeAfter, outcome->freeBefore);
    EXPECT_THAT(outcome->leftInRecep, IsEmpty());
    EXPECT_TRUE(outcome->registerAsItWas);
}

TEST_P(ReceptionOnASmallDisk, AMergeThatFindsTheDiskFullLeavesNothingOfThePackage) {
    // Another program takes the room after the checks.
    const Path other = disa.crutadata() / "otro.bin";
    // The reception passes its checks with 64 KB to spare; then, at its first write to the
    // register, all but 16 KB are taken from it.
    const auto outcome =
        receive(64 * kilobyte, [&] { fill(other, table::systemFiles().available(disa.crutadata()) - 16 * kilobyte); });
    SKIP_WITHOUT_A_DISK_OF_ITS_OWN(outcome);
    EXPECT_THAT(outcome->said, HasSubstr("el disco está lleno"));
    EXPECT_THAT(outcome->leftInRecep, IsEmpty());
    EXPECT_TRUE(outcome->registerAsItWas);
    EXPECT_TRUE(outcome->logAsItWas);
}

INSTANTIATE_TEST_SUITE_P(Both, ReceptionOnASmallDisk, testing::Values(Sizes{3, 6000}, Sizes{20'000, 2000}),
                         [](const testing::TestParamInfo<Sizes>& sizes) {
                             // Names the cases 6000Into3 and 2000Into20000; a test's name may hold
                             // only letters, digits and underscores.
                             return std::to_string(sizes.param.sent) + "Into" + std::to_string(sizes.param.held);
                         });

} // namespace
} // namespace quorvane::exchange
