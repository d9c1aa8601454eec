#pragma once

#include "table/storage/bytes.h"

#include <array>
#include <optional>

namespace quorvane::table {

/// The offset of one of the 512-byte pages of a .cdx.
using PageOffset = std::uint32_t;
constexpr std::size_t pageSize = 512;
constexpr PageOffset noPage = 0xFFFFFFFF;
using Page = std::array<char, pageSize>;

/// An entry is a key followed by a big-endian record number, so that entries compare as plain bytes.
constexpr std::size_t recordNumberSize = 4;
inline std::uint32_t recordOf(std::string_view entry) {
    return static_cast<std::uint32_t>(getBig(&entry[entry.size() - recordNumberSize], recordNumberSize));
}

/// What all the keys of a tree have in common.
struct KeyShape {
    static constexpr std::size_t longest = 240;

    std::size_t size = 0;
    char padding = ' ';

    std::size_t entrySize() const { return size + recordNumberSize; }
    bool operator==(const KeyShape&) const = default;
};

/// A page of a tree, unpacked.
struct Node {
    KeyShape shape;
    bool leaf = true;
    bool root = false;
    PageOffset left = noPage;
    PageOffset right = noPage;
    /// In order, stride() bytes each. A leaf's are entries; an inner node's are the last entry below a child,
    /// followed by that child's offset.
    std::string items;

    /// Nothing when the page is garbled.
    static std::optional<Node> unpack(const Page& page, KeyShape shape);
    /// Nothing when the items do not fit one page.
    std::optional<Page> pack() const;
    /// The most items of an inner node.
    static std::size_t innerCapacity(KeyShape shape);

    std::size_t stride() const { return shape.entrySize() + (leaf ? 0 : sizeof(PageOffset)); }
    std::size_t size() const { return items.size() / stride(); }
    std::string_view entry(std::size_t i) const { return {items.data() + i * stride(), shape.entrySize()}; }
    std::string_view lastEntry() const { return entry(size() - 1); }
    PageOffset child(std::size_t i) const {
        return static_cast<PageOffset>(getBig(entry(i).data() + shape.entrySize(), sizeof(PageOffset)));
    }
    /// The item by which a parent points at this node.
    std::string itemForParent(PageOffset own) const { return std::string(lastEntry()) + big(sizeof own, own); }
    /// How many entries sort before `target`; with `orEqual`, counting those that begin with it too.
    std::size_t countBefore(std::string_view target, bool orEqual) const;
};

/// Fills a leaf page. A key is stored without its padding and without what it shares with the one before.
class LeafPacker {
public:
    explicit LeafPacker(KeyShape shape) : shape_(shape), countBits_(std::bit_width(shape.size)) {}

    /// The fewest entries that a full leaf holds: keys that share nothing and have no padding, record numbers of 32
    /// bits. Never less than 1.
    static std::size_t leastCapacity(KeyShape shape);

    /// False when the page is full. The key must stay where it is until the next one has been added.
    [[nodiscard]] bool add(const char* key, std::uint32_t record);
    /// The page, with the place that `node` has in its tree.
    Page finish(const Node& node);

private:
    static constexpr std::size_t headSize = 24, narrowestSlot = 3;
    struct Slot {
        std::uint32_t record;
        std::uint8_t shared;
        std::uint8_t padding;
    };

    KeyShape shape_;
    std::size_t countBits_;
    Page page_{};
    std::array<Slot, (pageSize - headSize) / narrowestSlot> slots_;
    std::size_t count_ = 0;
    std::size_t slotSize_ = narrowestSlot;
    std::size_t keysStart_ = pageSize;
    std::string_view previous_;
};

} // namespace quorvane::table
