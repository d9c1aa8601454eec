#include "exchange/record_keys.h"
#include "office.h"

namespace quorvane::exchange {
namespace {

using testing::IsEmpty, testing::Optional, testing::FieldsAre;

/// Finds the twins among keys given in that order, at places 1, 2, ..., with runs of `run` keys; its scratch file is
/// never larger than it said, and is gone afterwards.
std::optional<RecordKeys::Twins> twinsAmong(const std::vector<std::string>& keys, std::size_t run) {
    table::Layout layout;
    layout.add("clave", table::Type::Text, 6);
    const table::KeyExpression key(layout.column("clave"));
    const table::TemporaryDirectory folder;
    std::optional<RecordKeys::Twins> twins;
    {
        RecordKeys found(key, folder.path() / "claves", table::systemFiles(), run);
        std::uint32_t place = 0;
        for (const std::string& each : keys)
            found.add(table::Row(layout).set(layout.column("clave"), each), ++place);
        twins = found.twins();
        const Path scratch = folder.path() / "claves";
        EXPECT_LE(exists(scratch) ? file_size(scratch) : 0, found.scratchFor(keys.size()));
        EXPECT_EQ(exists(scratch), keys.size() >= run);
    }
    EXPECT_THAT(filesIn(folder.path()), IsEmpty());
    return twins;
}

/// Keys "K00001" to "K000nn", in the order of `order`.
std::vector<std::string> keysIn(const std::vector<int>& order) {
    std::vector<std::string> keys;
    keys.reserve(order.size());
    for (const int each : order)
        keys.push_back(QString("K%1").arg(each, 5, 10, QChar('0')).toStdString());
    return keys;
}

TEST(RecordKeys, FindTheFirstRecordThatComesTwiceWhereverItsRowsStandAndHoweverManyRunsTheyFill) {
    const struct {
        const char* what;
        std::vector<int> order;
        std::optional<std::array<std::uint32_t, 2>> twins;
    } cases[] = {
        {"in order", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
        {"backwards", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {}},
        {"interleaved", {2, 4, 6, 8, 10, 1, 3, 5, 7, 9}, {}},
        {"the first two", {5, 5, 1, 2, 3, 4, 6, 7, 8, 9}, {{1, 2}}},
        {"the first and the last", {7, 1, 2, 3, 4, 5, 6, 8, 9, 7}, {{1, 10}}},
        {"the last two", {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, {{9, 10}}},
        {"apart, in a package backwards", {9, 8, 7, 3, 6, 5, 4, 3, 2, 1}, {{4, 8}}},
        {"three times", {1, 4, 2, 3, 4, 5, 6, 4, 7, 8}, {{2, 5}}},
        {"two records, the later one first", {1, 2, 3, 2, 4, 5, 3, 6, 7, 8}, {{2, 4}}},
        {"two records, inside each other", {1, 2, 3, 4, 4, 5, 6, 3, 7, 8}, {{4, 5}}},
    };
    for (const auto& each : cases) {
        for (const std::size_t run : {RecordKeys::defaultRun, std::size_t{2}, std::size_t{3}, std::size_t{10}}) {
            SCOPED_TRACE(testing::Message() << each.what << ", in runs of " << run);
            const auto twins = twinsAmong(keysIn(each.order), run);
            if (!each.twins) {
                EXPECT_FALSE(twins.has_value());
                continue;
            }
            const auto [first, second] = *each.twins;
            EXPECT_THAT(twins, Optional(FieldsAre(keysIn({each.order[first - 1]})[0], first, second)));
        }
    }
}

} // namespace
} // namespace quorvane::exchange
