#pragma once

#include "people.h"

#include <gmock/gmock.h>

namespace quorvane::table {

/// A test with an empty directory of its own.
class InDirectory : public testing::Test {
protected:
    InDirectory();
    ~InDirectory() override;

    /// Makes the table of people, with serial numbers from 1.
    Table createPeople(const std::vector<std::string>& surnames = {}) const;

    std::filesystem::path directory;
    std::filesystem::path dbf;
    std::filesystem::path cdx;
    std::filesystem::path fpt;
};

std::string contentsOf(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);
void overwrite(const std::filesystem::path& file, std::size_t offset, std::string_view bytes);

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
