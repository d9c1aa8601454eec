/*
 * Gives the order of keys of one length without moving the keys themselves. sortedOrder first
 * checks whether they already stand in order and otherwise runs a Sorter over small items that
 * hold a key's number and eight of its bytes. Large groups are split by radix passes and then
 * sorted further within each run of equal bytes; small groups are compared directly. Equal keys
 * stay in the order of their numbers on either path.
 */
#include "table/index/key_sort.h"

#include "table/storage/bytes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace quorvane::table {
namespace {

/// A radix sort, eight bytes of the keys at a time. A register's keys repeat a great deal (the site's codes, dates,
/// common surnames, padding), and here a byte that is the same in all of them costs no pass.
class Sorter {
public:
    // keySize must be above 0; the numbers are given in the order in which the keys lie.
    Sorter(std::string_view keys, std::size_t keySize)
        : keys_(keys), keySize_(keySize), items_(keys.size() / keySize), spare_(items_.size()) {
        for (std::uint32_t number = 0; Item & item : items_)
            item.number = number++;
    }

    std::vector<std::uint32_t> order() && {
        sort(items_, 0);
        // Given back before the result is allocated, so that the two do not take up memory
        // together.
        spare_ = std::vector<Item>();
        std::vector<std::uint32_t> order(items_.size());
        std::ranges::transform(items_, order.begin(), &Item::number);
        return order;
    }

private:
    static constexpr std::size_t chunkSize = 8;
    static constexpr std::size_t fewItems = 96;

    struct Item {
        std::uint64_t chunk; ///< the first byte is the lowest
        std::uint32_t number;
    };

    const char* keyOf(const Item& item) const { return keys_.data() + item.number * keySize_; }

    /// Sorts items whose keys are equal before `depth`.
    void sort(std::span<Item> items, std::size_t depth) {
        if (items.size() <= fewItems)
            return sortByComparing(items, depth);

        // The last chunk may be short: keys of 20 bytes are read at depths 0, 8 and 16, taking 8,
        // 8 and 4 bytes.
        const std::size_t size = std::min(chunkSize, keySize_ - depth);
        std::uint64_t varying = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i + lookAhead < items.size())
                __builtin_prefetch(keyOf(items[i + lookAhead]) + depth);
            Item& item = items[i];
            item.chunk = size == chunkSize ? getWord(keyOf(item) + depth) : getLittle(keyOf(item) + depth, size);
            // Gathers the bits in which some chunk differs from the first. A byte that stays 0
            // here is the same in the whole group.
            varying |= item.chunk ^ items[0].chunk;
        }
        sortByChunk(items, varying);

        // Items with the same chunk agree up to depth + size and go on from there, unless the key
        // ends. The end of a run is found before the call, which overwrites the chunks inside it.
        for (auto run = items.begin(); run != items.end() && depth + size < keySize_;) {
            const auto end = std::find_if(run, items.end(), [&](const Item& item) { return item.chunk != run->chunk; });
            sort({run, end}, depth + size);
            run = end;
        }
    }

    void sortByChunk(std::span<Item> items, std::uint64_t varying) {
        // spare_ is shared by all depths. That works because the result is back in `items` before
        // sort goes deeper.
        std::span<Item> from = items, to = std::span(spare_).first(items.size());
        // A key's first byte is the lowest of the chunk but must count most, so the passes run
        // from the highest byte down and the first byte has the last word.
        for (int shift = 56; shift >= 0; shift -= 8) {
            if ((varying >> shift & 0xFF) == 0)
                continue;
            std::array<std::uint32_t, 256> places{};
            for (const Item& item : from)
                ++places[item.chunk >> shift & 0xFF];
            // Turns counts into starting places: 2, 0, 3 become 0, 2, 2. Filling them from front
            // to back keeps the order of the earlier passes.
            std::exclusive_scan(places.begin(), places.end(), places.begin(), std::uint32_t{0});
            for (const Item& item : from)
                to[places[item.chunk >> shift & 0xFF]++] = item;
            std::swap(from, to);
        }
        // After an odd number of passes the sorted items lie in spare_.
        if (from.data() != items.data())
            std::ranges::copy(from, items.begin());
    }

    void sortByComparing(std::span<Item> items, std::size_t depth) const {
        std::ranges::sort(items, [&](const Item& a, const Item& b) {
            const int order = std::memcmp(keyOf(a) + depth, keyOf(b) + depth, keySize_ - depth);
            // std::ranges::sort does not keep the order of equals, so the number decides between
            // equal keys.
            return order != 0 ? order < 0 : a.number < b.number;
        });
    }

    std::string_view keys_;
    std::size_t keySize_;
    std::vector<Item> items_;
    std::vector<Item> spare_;
};

} // namespace

std::vector<std::uint32_t> sortedOrder(std::string_view keys, std::size_t keySize) {
    // A data-entry point's record keys and dates are in order as they stand.
    bool inOrder = true;
    // Equal neighbours count as in order, and the first pair that is not ends the check.
    for (std::size_t at = keySize; inOrder && at < keys.size(); at += keySize)
        inOrder = std::memcmp(&keys[at - keySize], &keys[at], keySize) <= 0;
    if (!inOrder)
        return Sorter(keys, keySize).order();

    std::vector<std::uint32_t> order(keys.size() / keySize);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace quorvane::table
