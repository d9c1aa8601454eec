/*
 * Checks a new installation with readers from outside the table engine: a Python script on dbfread
 * for the rows, and index_dump for the order of each tag. Both tests run the outside program as a
 * Process, take its output line by line and compare it with what the engine gives for the same
 * tables. The fixture fills its site before either test, so both walk rows that a plain set-up
 * would leave out.
 */
#include "support/invented_records.h"
#include "support/test_site.h"
#include "table/support/process.h"

#include <gmock/gmock.h>

namespace quorvane::setup {
namespace {

using table::Process;
using Lines = std::vector<std::string>;

/// A new installation, with rows in the tables that come empty and have more than a code for a key.
class IndependentReaders : public testing::Test {
protected:
    IndependentReaders() {
        for (const site::Register* which : {&site::births, &site::deaths}) {
            tests::addInventedRecords(site, *which, 200);
            // 10 goes in before 9, so a tag that orders by number must give 9 first; record order
            // and text order would both give 10.
            for (const int package : {10, 9})
                site.add(which->sendLog, {{which->sendLog.cdisa, "01"}, {which->sendLog.numenvio, package}});
        }
    }

    tests::TestSite site;
};

TEST_F(IndependentReaders, DbfreadFindsEveryColumnAndRowOfEveryTable) {
    // Each line ends with its separator, as the expected lines built below do: two texts A and B
    // print as A|B|.
    const char* const script = R"(
import dbfread, sys
sys.stdout.reconfigure(encoding='utf-8')
for file in sys.argv[1:]:
    table = dbfread.DBF(file, lowernames=True)
    print(*table.field_names, '')
    for row in table:
        print(*(value for value in row.values() if isinstance(value, str)), '', sep='|'))";
    Lines command{"/usr/bin/python3", "-c", script};
    Lines expected;
    auto declarations = site::allTables();
    declarations.push_back(&site::rutaDatos);
    for (const site::Declaration* declared : declarations) {
        command.push_back(site.open(*declared).path());
        std::string& names = expected.emplace_back();
        for (const table::Column& column : declared->columns())
            names.append(column.name()).append(" ");
        site.open(*declared).scan([&](const table::RowView& row) {
            std::string& texts = expected.emplace_back();
            for (const table::Column& column : declared->columns())
                if (column.type() == table::Type::Text || column.type() == table::Type::Memo)
                    texts += table::toUtf8(row.text(column)) + "|";
        });
    }

    const Lines read = Process(command).readLines();
    // Must stop here on a difference, as the loop indexes both by the size of one.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i], expected[i]);
}

TEST_F(IndependentReaders, XBaseWalksEveryTagOfEveryTable) {
    for (const site::Declaration* declared : site::allTables()) {
        if (declared->tags().empty())
            continue;
        SCOPED_TRACE(declared->name());
        // Before the engine opens the table, and mends whatever the set-up might have left out.
        const std::string index = site.directory() / (declared->name() + ".cdx");
        // Without a tag's name index_dump prints the names of the tags.
        const Lines names = Process({"index_dump", "--type=char", index}).readLines();
        EXPECT_EQ(names.size(), declared->tags().size());

        for (const table::Tag& tag : declared->tags()) {
            EXPECT_THAT(names, testing::Contains(tag.name()));
            const std::string type = tag.key().textual() ? "--type=char" : "--type=num";
            // The record number is the last word of each line, so a line ending in " 12" gives 12.
            std::vector<table::RecordNumber> walked;
            for (const std::string& line : Process({"index_dump", type, index, tag.name()}).readLines())
                walked.push_back(std::stoul(line.substr(line.rfind(' '))));
            std::vector<table::RecordNumber> expected;
            for (const table::Row& row : site.open(*declared).cursor(tag))
                expected.push_back(row.record());
            EXPECT_EQ(walked, expected) << tag.name();
        }
    }
}

} // namespace
} // namespace quorvane::setup
