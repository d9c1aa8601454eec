/*
 * Checks the search for keys that come more than once, with orders and run lengths that put equal
 * keys in one run, in neighbouring runs or far apart. Numbers become keys and then rows,
 * RecordKeys takes these one by one with their places, and its answer is turned back into numbers
 * to compare. The rows have to be added before the twins are asked for.
 */
#include "exchange/record_keys.h"
#include "office.h"

namespace quorvane::exchange {
namespace {

using testing::IsEmpty;

/// Finds the twins among keys given in that order, at places 1, 2, ..., with runs of `run` keys; its scratch file is
/// never larger than it said, and is gone afterwards.
RecordKeys::AllTwins twinsAmong(const std::vector<std::string>& keys, std::size_t run, std::size_t records = 10,
                                std::size_t places = 10) {
    table::Layout layout;
    layout.add("clave", table::Type::Text, 6);
    const table::KeyExpression key(layout.column("clave"));
    const table::TemporaryDirectory folder;
    RecordKeys::AllTwins twins;
    {
        // The inner block ends this object's life before the folder is listed, so that the list
        // shows what its destructor leaves.
        RecordKeys found(key, folder.path() / "claves", table::systemFiles(), run);
        std::uint32_t place = 0;
        for (const std::string& each : keys)
            found.add(table::Row(layout).set(layout.column("clave"), each), ++place);
        twins = found.twins(records, places);
        const Path scratch = folder.path() / "claves";
        EXPECT_LE(exists(scratch) ? file_size(scratch) : 0, found.scratchFor(keys.size()));
        // One full run is enough for a scratch file: ten keys in runs of ten write one.
        EXPECT_EQ(exists(scratch), keys.size() >= run);
    }
    EXPECT_THAT(filesIn(folder.path()), IsEmpty());
    return twins;
}

/// Keys "K00001" to "K000nn", in the order of `order`.
std::vector<std::string> keysIn(const std::vector<int>& order) {
    std::vector<std::string> keys;
    keys.reserve(order.size());
    // Five digits after the K fill the column's six characters, and the zeros make text order the
    // same as number order: K00009 comes before K00010.
    for (const int each : order)
        keys.push_back(QString("K%1").arg(each, 5, 10, QChar('0')).toStdString());
    return keys;
}

/// Each record that comes more than once, as its key's number and its places, in the order of the keys.
using Found = std::vector<std::pair<int, std::vector<std::uint32_t>>>;

Found foundIn(const RecordKeys::AllTwins& twins) {
    Found found;
    for (const RecordKeys::Twins& twin : twins.named) {
        // The count goes on past the bound on places, so it may exceed the places named.
        EXPECT_GE(twin.count, twin.places.size());
        found.emplace_back(std::stoi(twin.key.substr(1)), twin.places);
    }
    return found;
}

TEST(RecordKeys, FindEveryRecordThatComesMoreThanOnceWhereverItsRowsStandAndHoweverManyRunsTheyFill) {
    const struct {
        const char* what;
        std::vector<int> order;
        Found twins;
    } cases[] = {
        {"in order", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
        {"backwards", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {}},
        {"interleaved", {2, 4, 6, 8, 10, 1, 3, 5, 7, 9}, {}},
        {"the first two", {5, 5, 1, 2, 3, 4, 6, 7, 8, 9}, {{5, {1, 2}}}},
        {"the first and the last", {7, 1, 2, 3, 4, 5, 6, 8, 9, 7}, {{7, {1, 10}}}},
        {"the last two", {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, {{9, {9, 10}}}},
        {"apart, in a package backwards", {9, 8, 7, 3, 6, 5, 4, 3, 2, 1}, {{3, {4, 8}}}},
        {"three times", {1, 4, 2, 3, 4, 5, 6, 4, 7, 8}, {{4, {2, 5, 8}}}},
        {"two records, the later one first", {1, 2, 3, 2, 4, 5, 3, 6, 7, 8}, {{2, {2, 4}}, {3, {3, 7}}}},
        {"two records, inside each other", {1, 2, 3, 4, 4, 5, 6, 3, 7, 8}, {{3, {3, 8}}, {4, {4, 5}}}},
        {"every record twice",
         {5, 4, 3, 2, 1, 1, 2, 3, 4, 5},
         {{1, {5, 6}}, {2, {4, 7}}, {3, {3, 8}}, {4, {2, 9}}, {5, {1, 10}}}},
    };
    for (const auto& each : cases) {
        // Ten keys fill five runs of two, three runs of three with one key over, or exactly one
        // run of ten.
        for (const std::size_t run : {RecordKeys::defaultRun, std::size_t{2}, std::size_t{3}, std::size_t{10}}) {
            SCOPED_TRACE(testing::Message() << each.what << ", in runs of " << run);
            const RecordKeys::AllTwins twins = twinsAmong(keysIn(each.order), run);
            EXPECT_EQ(foundIn(twins), each.twins);
            EXPECT_EQ(twins.more, 0U);
        }
    }
}

// However many records come twice, and however often, what is handed back stays within the bound.
TEST(RecordKeys, NameTheFirstRecordsAndPlacesAndCountTheRest) {
    // Record r stands at places 2r - 1 and 2r, and the seven further rows of record 3 at 101 to
    // 107.
    std::vector<int> order;
    for (int record = 1; record <= 50; ++record)
        order.insert(order.end(), {record, record});
    for (int again = 0; again < 7; ++again)
        order.push_back(3);
    for (const std::size_t run : {RecordKeys::defaultRun, std::size_t{7}}) {
        SCOPED_TRACE(testing::Message() << "in runs of " << run);
        const RecordKeys::AllTwins twins = twinsAmong(keysIn(order), run, 4, 3);
        // Record 3 keeps the places 5, 6 and 101 of its nine; four of the 50 records are named,
        // which leaves 46.
        EXPECT_EQ(foundIn(twins), (Found{{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6, 101}}, {4, {7, 8}}}));
        EXPECT_EQ(twins.named[2].count, 9U);
        EXPECT_EQ(twins.more, 46U);
    }
}

} // namespace
} // namespace quorvane::exchange
