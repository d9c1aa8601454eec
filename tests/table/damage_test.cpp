/*
 * Spoils the files of a table in known ways and checks what the library makes of them. Damage to
 * rows or memos must be reported with the name of the file, while an index can be built again from
 * the rows. The fixture writes 300 rows, each with a memo, and most tests restore or rewrite the
 * files before each case. Other tests go to the limit of file size and feed garbled files to the
 * fuzzing readers.
 */
#include "table/storage/header.h"
#include "tests/fuzz/readers.h"
#include "tests/table/support/fixture.h"

namespace quorvane::table {
namespace {

namespace fs = std::filesystem;

// Record and serial number agree, and `rows` keeps the sound contents for comparison.
class Damage : public InDirectory {
protected:
    Damage() {
        std::mt19937 random(3);
        Table table = createPeople();
        Batch batch = table.batch();
        for (int serial = 1; serial <= 300; ++serial)
            batch.append(randomPerson(random).set(people.serial, serial).set(people.notes, "nota"));
        batch.commit();
        rows = rowsOf(table);
    }

    std::size_t offsetOf(RecordNumber record) const {
        // The length of the header is read from the file itself, two bytes at offset 8. Records
        // count from 1, so record 9 begins eight rows after the header.
        return getLittle(&contentsOf(dbf)[8], 2) + (record - 1) * people.rowSize();
    }
    // `by` must not exceed the size of the file, or the unsigned difference wraps round.
    static void shorten(const fs::path& file, std::size_t by) { fs::resize_file(file, fs::file_size(file) - by); }

    std::vector<Row> rows;
};

TEST_F(Damage, ToRowsOrMemosIsAnErrorThatNamesTheFile) {
    const Snapshot pristine = snapshotOf(directory);
    // What was done, the file that the error must name, and the damage. A wrong memo pointer is
    // written to the rows, yet the error names the memo file, where the text is missing. At 516
    // lies the high byte of the first memo's length, so 7F makes it far longer than the file.
    const std::tuple<const char*, const char*, std::function<void()>> cases[] = {
        {"empty", "personas.dbf", [&] { writeFile(dbf, ""); }},
        {"no table", "personas.dbf", [&] { writeFile(dbf, std::string(900, 'x')); }},
        {"cut in the header", "personas.dbf", [&] { fs::resize_file(dbf, 100); }},
        {"cut in the last row", "personas.dbf", [&] { shorten(dbf, 2); }},
        {"count too high", "personas.dbf", [&] { overwrite(dbf, 4, little(4, 301)); }},
        {"count too low", "personas.dbf", [&] { overwrite(dbf, 4, little(4, 299)); }},
        {"row size", "personas.dbf", [&] { overwrite(dbf, 10, little(2, 50)); }},
        {"zeroed rows", "personas.dbf", [&] { overwrite(dbf, offsetOf(9), std::string(512, '\0')); }},
        {"number", "personas.dbf", [&] { overwrite(dbf, offsetOf(9) + people.weight.offset(), "1,5"); }},
        {"date", "personas.dbf", [&] { overwrite(dbf, offsetOf(9) + people.born.offset(), "20230231"); }},
        {"memo pointer", "personas.fpt",
         [&] { overwrite(dbf, offsetOf(9) + people.notes.offset(), little(4, 1 << 30)); }},
        {"memo cut", "personas.fpt", [&] { shorten(fpt, 55); }},
        {"memo length", "personas.fpt", [&] { overwrite(fpt, 516, "\x7F"); }},
        {"memo block size", "personas.fpt", [&] { overwrite(fpt, 6, little(2, 0)); }},
    };
    for (const auto& [name, file, damage] : cases) {
        restore(directory, pristine);
        damage();
        // Opening and checking count as one: some damage shows in the header, some only when rows
        // and memos are read.
        EXPECT_THAT([&] { Table::open(directory, people).verify(); }, fails(Error::Kind::Damaged, file)) << name;
    }
}

TEST_F(Damage, AnIndexThatCannotBeTheTablesIsBuiltAgainUnasked) {
    // Taken before the update, so this index is sound in itself but still has the old serial of
    // record 1.
    const std::string older = contentsOf(cdx);
    ASSERT_TRUE(Table::open(directory, people).update(1, [](Row& row) { row.set(people.serial, 999); }));
    const Snapshot pristine = snapshotOf(directory);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { fs::remove(cdx); }},
        {"empty", [&] { writeFile(cdx, ""); }},
        {"cut short", [&] { shorten(cdx, 512); }},
        {"no index", [&] { writeFile(cdx, std::string(9000, 'x')); }},
        {"of the table before a change", [&] { writeFile(cdx, older); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        restore(directory, pristine);
        damage();
        const Table table = Table::open(directory, people);
        // The tags must be back as well as the keys, even where no index was left to read them
        // from.
        EXPECT_EQ(table.tags(), people.tags());
        expectSoundIndex(table);
    }
}

// Flips one bit at a time in each 512-byte page of the index. A walk may then fail with an error
// that names the index, but if it ends, it must give the order of the sound one.
TEST_F(Damage, AGarbledIndexNeverGivesAWrongRowOrLeavesOneOut) {
    const std::string sound = contentsOf(cdx);
    std::vector<std::vector<RecordNumber>> orders;
    // Noted while the index is still sound, one list for each tag.
    for (const Tag& tag : people.tags())
        orders.push_back(recordsOf(Table::open(dbf).cursor(tag)));

    std::mt19937 random(5);
    int noticed = 0;
    for (std::size_t page = 0; page < sound.size(); page += 512) {
        // Three fixed places near the start of the page, one from 24 to 63 and one from 472 to
        // 511, so both ends of the page are hit.
        for (const std::size_t at : {0U, 2U, 12U, 24U + unsigned(random() % 40), 511U - unsigned(random() % 40)}) {
            writeFile(cdx, sound);
            // One of the three lowest bits is turned over, so the byte always differs from the
            // sound one.
            overwrite(cdx, page + at, std::string(1, static_cast<char>(sound[page + at] ^ 1 << random() % 3)));
            try {
                const Table table = Table::open(directory, people);
                for (std::size_t tag = 0; tag < orders.size(); ++tag)
                    ASSERT_EQ(recordsOf(table.cursor(people.tags()[tag])), orders[tag]) << "byte " << page + at;
            } catch (const Error& error) {
                EXPECT_EQ(error.file(), cdx);
                ++noticed;
            }
        }
    }
    // If no garbling were ever noticed, the test would not show that damage is detected.
    EXPECT_GT(noticed, 0);
}

TEST_F(Damage, AGarbledIndexDoesNotTurnARecordAway) {
    Table::open(dbf).buildTags({});
    overwrite(cdx, fs::file_size(cdx) - 512, std::string(512, 'x')); // the root of the last tag
    Table table = Table::open(directory, people);
    // Reading by the damaged tag is an error, but the append below must still go through and leave
    // a sound index behind.
    EXPECT_THAT([&] { table.cursor(people.byWeight).first(); }, fails(Error::Kind::Damaged, "personas.cdx"));
    EXPECT_EQ(table.append(person(301)), 301U);
    expectSoundIndex(table);
}

TEST_F(Damage, AFileAboutToPassTwoGiBIsRefusedUntouched) {
    Layout wide;
    wide.text("texto", 60000);
    const fs::path file = directory / "ancha.dbf";
    Table::create(file, wide);
    // The division rounds down, so a table of `most` rows still fits and one more does not.
    const RecordNumber most = (fileSizeLimit - 1 - (296 + 32)) / (wide.rowSize() + 1);
    // The count is written by hand to one row short of that, and the file is then stretched to the
    // size its header calls for. This spares the test from writing nearly 2 GiB of rows.
    overwrite(file, 4, little(4, most - 1));
    systemFiles().open(file, FileSystem::IfMissing::Fail)->resize(accountedSize(contentsOf(file)).value());

    Table table = Table::open(file);
    EXPECT_EQ(table.append(Row(wide)), most);
    EXPECT_THAT([&] { table.append(Row(wide)); }, fails(Error::Kind::Full, "ancha.dbf"));
    // The refused row must not be counted.
    EXPECT_EQ(table.size(), most);

    // A memo file just short of the limit, whose last blocks were never written.
    overwrite(fpt, 0, big(4, fileSizeLimit / 64));
    systemFiles().open(fpt, FileSystem::IfMissing::Fail)->resize(fileSizeLimit / 64 * 64);
    EXPECT_THAT([&] { Table::open(dbf).append(person(1).set(people.notes, "nota")); },
                fails(Error::Kind::Full, "personas.fpt"));
    // The refusal comes from the memo file, but the row that needed it must not appear either.
    EXPECT_EQ(rowsOf(Table::open(dbf)), rows);
}

TEST_F(Damage, AMemoHeaderBeyondTheEndRefusesNewTextsAndStretchesNothing) {
    const std::uintmax_t size = fs::file_size(fpt);
    overwrite(fpt, 0, big(4, 1 << 22)); // 256 MiB into a file of a few kilobytes
    Table table = Table::open(directory, people);
    EXPECT_THAT([&] { table.append(person(301).set(people.notes, "nota")); },
                fails(Error::Kind::Damaged, "personas.fpt"));
    // The refused text must not have stretched the file to where the header points.
    EXPECT_EQ(fs::file_size(fpt), size);
    EXPECT_EQ(rowsOf(table), rows);

    overwrite(fpt, 0, big(4, size / 64 + 1)); // one block more than the file has is not yet a fault
    EXPECT_EQ(table.append(person(301).set(people.notes, "nota")), 301U);
}

/// Whatever scripts/fuzz has found, and a few garblings of each file's first bytes so that its harness stays in repair.
TEST(Fuzzing, GarbledFilesGiveNothingWorseThanAnError) {
    // Inputs are held by name, and the extension in the name picks the reader.
    Snapshot inputs = snapshotOf(fs::path(QUORVANE_SOURCE_DIR) / "tests/fuzz/cases");
    const fuzz::Readers readers;
    // Three kinds of file with 16 bytes each make 48 further inputs. The name, such as "byte
    // 3.dbf", keeps the extension, and the XOR always changes the byte.
    for (const std::string extension : {".dbf", ".fpt", ".cdx"})
        for (std::size_t at = 0; at < 16; ++at)
            (inputs["byte " + std::to_string(at) + extension] = readers.soundFile(extension))[at] ^= 0x11;

    // Files with any other extension in the folder are passed over.
    for (const auto& input : inputs)
        if (const fs::path extension = input.first.extension();
            extension == ".dbf" || extension == ".fpt" || extension == ".cdx") {
            EXPECT_NO_THROW(readers.tryFile(extension.string(), input.second)) << input.first;
        }
}

} // namespace
} // namespace quorvane::table
