/*
 * Puts one garbled file among the sound files of a table, then reads and writes that table. The
 * constructor builds the table once and keeps a snapshot; tryFile starts from a copy of it, so
 * damage from one input does not reach the next. A table::Error ends just the step it arises in,
 * while a logic_error marks a broken promise and gets through to the caller.
 */
#include "tests/fuzz/readers.h"

#include "tests/table/support/people.h"

namespace quorvane::fuzz {
namespace {

using table::people;
using table::Row;
using table::Table;

// Each step gets a call of its own, so that an error in one, such as verify, does not keep the
// later ones from running.
void allowingErrors(const std::function<void()>& work) {
    try {
        work();
    } catch (const table::Error&) {
    }
}

void walk(table::Cursor cursor) {
    while (cursor.next()) {
    }
    while (cursor.previous()) {
    }
    // A jump followed by a step tests that the cursor can go on from a place it did not walk to.
    if (cursor.goTo(2))
        cursor.next();
}

void readEveryWay(const Table& table) {
    allowingErrors([&] { table.verify(); });
    allowingErrors([&] { walk(table.cursor()); });
    for (const table::Tag& tag : table.tags()) {
        allowingErrors([&] { walk(table.cursor(tag, {.prefix = "A", .descending = true})); });
        allowingErrors([&] { static_cast<void>(table.find(tag, 0)); });
    }
}

void write(Table table) {
    const Row row = table.layout() == people ? table::person(7, "ab").set(people.notes, "nota") : table.blankRow();
    const table::RecordNumber record = table.append(row);
    // The new row must be the last one and must read back equal, even when the table around it is
    // damaged.
    if (table.size() != record || table.read(record) != row)
        throw std::logic_error("a confirmed row is not there");
    if (table.update(1, [&](Row& first) { first = row; }) && table.remove(record))
        static_cast<void>(table.pack());
}

} // namespace

Readers::Readers() {
    {
        // A fixed seed gives the same rows at each start, so a finding can be repeated.
        std::mt19937 random(1);
        Table table = Table::create(directory_.path(), people);
        table::Batch batch = table.batch();
        for (int i = 0; i < 40; ++i)
            batch.append(table::randomPerson(random));
        batch.commit();
    }
    sound_ = table::snapshotOf(directory_.path());
}

const std::string& Readers::soundFile(const std::string& extension) const {
    return sound_.at("personas" + extension);
}

void Readers::tryFile(const std::string& extension, std::string_view bytes) const {
    table::Snapshot files = sound_;
    files.at("personas" + extension) = bytes;
    table::restore(directory_.path(), files);

    const std::filesystem::path dbf = directory_.path() / people.file();
    allowingErrors([&] { readEveryWay(Table::open(dbf)); });
    allowingErrors([&] { write(Table::open(dbf)); });
    allowingErrors([&] { Table::open(directory_.path(), people).verify(); });

    // A garbled number must not send a write far beyond the end of a file: the file would grow towards its limit.
    constexpr std::uintmax_t room = 1 << 20;
    // A file may grow by 1,048,576 bytes over its size in the snapshot; one that was not there
    // counts from 0.
    for (const auto& entry : std::filesystem::directory_iterator(directory_.path()))
        if (const auto before = files.find(entry.path().filename());
            entry.is_regular_file() && entry.file_size() > (before == files.end() ? 0 : before->second.size()) + room)
            throw std::logic_error(entry.path().filename().string() + " grew out of all proportion");
}

} // namespace quorvane::fuzz
