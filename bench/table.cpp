/*
 * Times four jobs on the register of deaths: a filtered count against a plain read of the same
 * file, and rebuilding the indexes, seeking by key and appending against SQLite. Each benchmark
 * starts from its own Twins, so both engines begin with the same rows. Besides the timed work,
 * each side gives a number drawn from the rows. The constants at the end tie each function to its
 * name.
 */
#include "bench/harness/installation.h"
#include "bench/harness/sqlite.h"

#include <random>

namespace quorvane::bench {
namespace {

using site::defunciones;

/// The same deaths in our register and in SQLite, with the same seven indexes.
struct Twins {
    explicit Twins(const Bench& bench)
        : ours(installationWith(bench, site::deaths).open(defunciones)), sqlite(bench.directory() / "yardstick.db") {
        // The rows go in before the indexes exist, so SQLite builds each index once over the full
        // table instead of updating it row by row.
        sqlite.load("deaths", ours);
        sqlite.createIndexes("deaths", defunciones.tags());
    }

    table::Table ours;
    Sqlite sqlite;
};

void scan(const Bench& bench) {
    Twins twins(bench);
    std::size_t count = 0;
    const auto countOldWomen = [&] {
        count = twins.ours.count([](const table::RowView& row) {
            return row.raw(defunciones.da31sexo) == "2" && row.integer(defunciones.da32edad) >= 60;
        });
    };
    Side reading = plainRead(twins.ours.path());
    // SQLite only supplies the expected count here, asked for once before compare starts. The
    // yardstick is a plain read of our own table's file.
    const auto expected = twins.sqlite.integer("select count(*) from deaths where da31sexo = '2' and da32edad >= 60");
    reading.result = [&] { return expected; };
    bench.compare("scan", {.run = countOldWomen, .result = [&] { return count; }}, reading, 9);
}

void reindex(const Bench& bench) {
    Twins twins(bench);
    // The sum depends on the order as well as on the records: 1 then 2 folds to 33, but 2 then 1
    // to 63. Overflow wraps alike on both sides.
    const auto fold = [](std::uint64_t sum, std::uint64_t record) { return sum * 31 + record; };
    const auto ourOrder = [&] {
        std::uint64_t sum = 0;
        for (const table::Row& row : twins.ours.cursor(defunciones.byFirstSurname))
            sum = fold(sum, row.record());
        return sum;
    };
    const auto theirOrder = [&] {
        std::uint64_t sum = 0;
        // Equal surnames are ordered by rowid, so the two sums agree only if our tag keeps equal
        // keys in record order and the rowids match our record numbers.
        for (Statement rows = twins.sqlite.prepare("select rowid from deaths order by id22apepat, rowid"); rows.step();)
            sum = fold(sum, rows.integer(0));
        return sum;
    };
    // Twins has already made these indexes, so without the drop there would be nothing left to
    // build.
    const auto dropIndexes = [&] {
        for (const table::Tag& tag : defunciones.tags())
            twins.sqlite.execute("drop index deaths_" + tag.name());
    };
    bench.compare("reindex", {.run = [&] { twins.ours.buildTags(defunciones.tags()); }, .result = ourOrder},
                  {.prepare = dropIndexes,
                   .run = [&] { twins.sqlite.createIndexes("deaths", defunciones.tags()); },
                   .result = theirOrder},
                  3);
}

void seek(const Bench& bench) {
    Twins twins(bench);
    // The fixed seed picks the same records each time for a given number of rows. With 1000 rows,
    // 100 keys come from records 1 to 1000, and a record may come up twice.
    std::mt19937 random(1);
    std::vector<std::string> keys(bench.rows() / 10);
    for (std::string& key : keys)
        key = defunciones.byKey.key().of(twins.ours.read(random() % bench.rows() + 1));

    // Neither total is set back between runs, so they match only when both sides have run equally
    // often.
    std::uint64_t ourAges = 0, theirAges = 0;
    const auto ours = [&] {
        table::Cursor cursor = twins.ours.cursor(defunciones.byKey);
        for (const std::string& key : keys)
            ourAges += cursor.seek(key) ? cursor->integer(defunciones.da32edad) : 0;
    };
    // The last column makes SQLite go through the row, without the cost of handing over every one.
    Statement query = twins.sqlite.prepare(
        "select da32edad, ctrlmodif from deaths where (coddisa, codred, codmicred, ptodigi, codregistr) = (?, ?, ?, ?, ?)");
    const auto theirs = [&] {
        // One transaction spans all the look-ups, so SQLite does not open and close one for each
        // key.
        twins.sqlite.execute("begin");
        for (const std::string_view key : keys) {
            // The key is cut back into its columns, so "0102030400000012" binds 01, 02, 03, 04 and
            // 00000012.
            query.bind(1, key.substr(0, 2))
                .bind(2, key.substr(2, 2))
                .bind(3, key.substr(4, 2))
                .bind(4, key.substr(6, 2))
                .bind(5, key.substr(8));
            theirAges += query.step() ? query.integer(0) : 0;
            query.reset();
        }
        twins.sqlite.execute("commit");
    };
    bench.compare("seek", {.run = ours, .result = [&] { return ourAges; }},
                  {.run = theirs, .result = [&] { return theirAges; }});
}

void append(const Bench& bench) {
    Twins twins(bench);
    std::vector<table::Row> rows;
    // Makes the 1000 rows that both sides append, so it must run before either. Taking the size
    // afresh moves the numbers on: 5001 to 6000 at 5000 rows, then 6001 to 7000.
    const auto keyMore = [&] {
        rows.clear();
        const table::RecordNumber last = twins.ours.size();
        for (table::RecordNumber i = 1; i <= 1000; ++i) {
            // The remainder keeps the record within 1 to last when the table has fewer than 1000
            // rows: with 300, i = 299 reads record 1 and i = 300 reads record 300.
            rows.push_back(twins.ours.read(last - i % last));
            text::put(rows.back(), defunciones.codregistr, text::zeroPadded(last + i, 8));
            text::put(rows.back(), defunciones.numserie, text::zeroPadded(last + i, 9));
        }
    };
    const auto ours = [&] {
        for (const table::Row& row : rows)
            twins.ours.append(row);
    };
    Statement insert = twins.sqlite.prepare(Sqlite::insertInto("deaths", defunciones));
    const auto theirs = [&] {
        for (const table::Row& row : rows)
            insert.bind(row).step();
    };
    bench.compare("append", {.prepare = keyMore, .run = ours, .result = [&] { return twins.ours.count(); }},
                  {.run = theirs, .result = [&] { return twins.sqlite.integer("select count(*) from deaths"); }});
}

const Benchmark scanning("scan", scan);
const Benchmark reindexing("reindex", reindex);
const Benchmark seeking("seek", seek);
const Benchmark appending("append", append);

} // namespace
} // namespace quorvane::bench
