#pragma once

#include "tests/table/support/file_contents.h"
#include "tests/table/support/people.h"

#include <gmock/gmock.h>

namespace quorvane::table {

/// A test with an empty directory of its own.
class InDirectory : public testing::Test {
protected:
    /// Makes the table of people, with serial numbers from 1.
    Table createPeople(const std::vector<std::string>& surnames = {}) const;

    const TemporaryDirectory temporary;
    const std::filesystem::path directory = temporary.path();
    const std::filesystem::path dbf = directory / "personas.dbf";
    const std::filesystem::path cdx = directory / "personas.cdx";
    const std::filesystem::path fpt = directory / "personas.fpt";
};

/// Deleted ones too.
std::vector<Row> rowsOf(const Table& table);
std::vector<RecordNumber> recordsOf(Cursor cursor);

/// Checks that each tag holds the rows in the order of their keys, and that the file's trees are well made: inner
/// keys, depth, root marks and neighbour links.
void expectSoundIndex(const Table& table);

/// Matches a function that throws an Error of that kind whose text has `named` in it.
testing::Matcher<std::function<void()>> fails(Error::Kind kind, const std::string& named);

void PrintTo(const Row& row, std::ostream* out);

} // namespace quorvane::table
