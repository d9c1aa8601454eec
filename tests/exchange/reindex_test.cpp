/*
 * Removes or damages files of an office, reindexes its deaths register, and checks both the
 * failures handed back and the files left. An empty list of failures stands for success. One test
 * compares the rebuilt indexes byte by byte, and the other mixes faults that are reported with
 * faults that are mended.
 */
#include "exchange/reindex.h"
#include "office.h"
#include "support/invented_records.h"

namespace quorvane::exchange {
namespace {

using site::deaths;
using testing::IsEmpty;

QStringList reindexDeaths(const Office& office) {
    return reindex(office, deaths, [](const QString&) {});
}

TEST(Reindex, RebuildsAMissingOrDamagedIndexWithAllItsTags) {
    Office office;
    tests::addInventedRecords(office, deaths, 50);
    const auto index = [&](const std::string& table) { return office.crutadata() / (table + ".cdx"); };
    // This first run makes the indexes that the second must reproduce.
    ASSERT_THAT(reindexDeaths(office), IsEmpty());
    std::map<std::string, std::string> sound;
    for (const char* table : {"defunciones", "kutadist", "kutaprov", "sitocurrdef", "origendef"})
        sound[table] = contentsOf(index(table));

    remove(index("kutadist"));
    writeFile(index("kutaprov"), "basura");
    writeFile(index("origendef"), "basura");
    for (const char* table : {"defunciones", "sitocurrdef"}) {
        // A copy, so that the sound bytes stay for the comparison; with fewer than 512 of them the
        // replacement would start out of range.
        std::string bytes = sound[table];
        writeFile(index(table), bytes.replace(bytes.size() - 512, 512, 512, '\xFF'));
    }

    EXPECT_THAT(reindexDeaths(office), IsEmpty());
    for (const auto& [table, bytes] : sound)
        EXPECT_TRUE(contentsOf(index(table)) == bytes) << table;
}

TEST(Reindex, NamesEachTableThatItCouldNotDoAndDoesTheRest) {
    Office office;
    // Held open to the end of the test, which keeps this table in use while the others are
    // reindexed.
    const table::Table inUse = office.open(site::defunciones);
    remove(office.crutadata() / "t35.dbf");
    remove(office.crutadata() / "estado.cdx");
    // Made before the office kept which package brought each record.
    for (const char* file : {"origendef.dbf", "origendef.cdx"})
        remove(office.crutadata() / file);

    const QStringList failures = reindexDeaths(office);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains("defunciones.dbf está en uso"));
    EXPECT_TRUE(failures[1].contains("t35.dbf"));
    EXPECT_TRUE(exists(office.crutadata() / "estado.cdx"));
    EXPECT_EQ(office.open(site::origendef).size(), 0U);
}

} // namespace
} // namespace quorvane::exchange
