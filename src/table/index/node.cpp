/*
 * Turns index pages into nodes and back. In memory a node is a flat run of entries of one length,
 * and inner pages store it as it is. A leaf page leaves out the start that a key shares with the
 * one before it and the padding at its end; its slots grow from the front and the key text from
 * the back, towards each other. Node::unpack gives nothing for a page that breaks the rules, and
 * Node::pack nothing for entries that do not fit.
 */
#include "table/index/node.h"

#include <algorithm>

namespace quorvane::table {
namespace {

constexpr std::size_t countAt = 2, leftAt = 4, rightAt = 8, innerItemsAt = 12;
constexpr char rootBit = 1, leafBit = 2;
constexpr std::size_t freeAt = 12, recordMaskAt = 14, countMasksAt = 18, bitsAt = 20, slotSizeAt = 23, slotsAt = 24;

// `bits` must be below 64, since a wider shift is undefined; the limit of 7 bytes for a slot keeps
// unpackLeaf within that.
std::uint64_t mask(std::size_t bits) {
    return (std::uint64_t{1} << bits) - 1;
}

void putPlace(Page& page, const Node& node, std::size_t count) {
    page[0] = static_cast<char>((node.root ? rootBit : 0) | (node.leaf ? leafBit : 0));
    putLittle(&page[countAt], 2, count);
    putLittle(&page[leftAt], 4, node.left);
    putLittle(&page[rightAt], 4, node.right);
}

std::size_t lengthWithoutPadding(const char* key, KeyShape shape) {
    // The padding repeated in eight bytes, to skip them a word at a time. A 20-byte key with 5
    // letters goes from 20 to 12 in one step and then byte by byte to 5.
    const std::uint64_t padded = 0x0101010101010101 * static_cast<unsigned char>(shape.padding);
    std::size_t length = shape.size;
    while (length >= 8 && getWord(key + length - 8) == padded)
        length -= 8;
    while (length > 0 && key[length - 1] == shape.padding)
        --length;
    return length;
}

bool unpackLeaf(const Page& page, std::size_t count, Node& node) {
    const std::size_t recordBits = getLittle(&page[bitsAt], 1), sharedBits = getLittle(&page[bitsAt + 1], 1);
    const std::size_t paddingBits = getLittle(&page[bitsAt + 2], 1), slotSize = getLittle(&page[slotSizeAt], 1);
    const std::size_t slotsEnd = slotsAt + count * slotSize;
    // A leaf without keys passes only as the root, with all the room after its head free.
    if (count == 0)
        return node.root && getLittle(&page[freeAt], 2) == pageSize - slotsAt;
    if (slotSize == 0 || slotSize > 7 || recordBits + sharedBits + paddingBits > 8 * slotSize || slotsEnd > pageSize)
        return false;

    const std::size_t keySize = node.shape.size, stride = node.stride();
    // Filled with padding in advance, so the end that a key leaves out needs no writing.
    node.items.assign(count * stride, node.shape.padding);
    std::size_t keysStart = pageSize;
    for (std::size_t i = 0; i < count; ++i) {
        // Loaded so that it ends with the slot, the word cannot reach past the page.
        const std::uint64_t slot = getWord(&page[slotsAt + (i + 1) * slotSize - 8]) >> (64 - 8 * slotSize);
        // From the lowest bit a slot holds the record number, the shared count and the padding
        // count. With 14, 5 and 5 bits in 3 bytes, the shared count is in bits 14 to 18.
        const std::size_t shared = slot >> recordBits & mask(sharedBits);
        const std::size_t padding = slot >> (recordBits + sharedBits) & mask(paddingBits);
        // The first key has no predecessor to share with, and no key's text may run into the
        // slots. The sum is tested first, so that the subtraction cannot wrap around.
        if (shared + padding > keySize || (i == 0 && shared > 0) || keySize - shared - padding > keysStart - slotsEnd)
            return false;
        char* const entry = &node.items[i * stride];
        const std::size_t stored = keySize - shared - padding;
        keysStart -= stored;
        // The entry before is already unpacked in full, so its first bytes can be copied.
        if (shared > 0)
            std::memcpy(entry, entry - stride, shared);
        std::memcpy(entry + shared, page.data() + keysStart, stored);
        // With the high byte first, comparing entries as text goes by key and then by record
        // number.
        putBig(entry + keySize, recordNumberSize, slot & mask(recordBits));
    }
    // The free room that the page states must be exactly the gap left between slots and text.
    return getLittle(&page[freeAt], 2) == keysStart - slotsEnd;
}

bool unpackInner(const Page& page, std::size_t count, Node& node) {
    if (count == 0 || count > Node::innerCapacity(node.shape))
        return false;
    node.items.assign(&page[innerItemsAt], count * node.stride());
    return true;
}

} // namespace

std::optional<Node> Node::unpack(const Page& page, KeyShape shape) {
    Node node{.shape = shape,
              .leaf = (page[0] & leafBit) != 0,
              .root = (page[0] & rootBit) != 0,
              .left = static_cast<PageOffset>(getLittle(&page[leftAt], 4)),
              .right = static_cast<PageOffset>(getLittle(&page[rightAt], 4))};
    const std::size_t count = getLittle(&page[countAt], 2);
    if (!(node.leaf ? unpackLeaf(page, count, node) : unpackInner(page, count, node)))
        return std::nullopt;
    // Entries must rise strictly, so a repeated one is refused too; countBefore halves its range
    // on the strength of this order.
    for (std::size_t i = 1; i < count; ++i)
        if (node.entry(i - 1) >= node.entry(i))
            return std::nullopt;
    return node;
}

std::optional<Page> Node::pack() const {
    const std::size_t count = size();
    if (leaf) {
        LeafPacker packer(shape);
        for (std::size_t i = 0; i < count; ++i)
            if (!packer.add(entry(i).data(), recordOf(entry(i))))
                return std::nullopt;
        return packer.finish(*this);
    }
    if (count > innerCapacity(shape))
        return std::nullopt;
    Page page{};
    putPlace(page, *this, count);
    std::ranges::copy(items, &page[innerItemsAt]);
    return page;
}

std::size_t Node::innerCapacity(KeyShape shape) {
    return (pageSize - innerItemsAt) / (shape.entrySize() + sizeof(PageOffset));
}

// A target shorter than an entry is compared with the entry's beginning. Among AB1, AB2 and AC1,
// the target AB gives 0, or 2 with orEqual.
std::size_t Node::countBefore(std::string_view target, bool orEqual) const {
    std::size_t low = 0;
    for (std::size_t high = size(); low < high;) {
        const std::size_t middle = (low + high) / 2;
        const int order = entry(middle).substr(0, target.size()).compare(target);
        if (order < 0 || (orEqual && order == 0))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::size_t LeafPacker::leastCapacity(KeyShape shape) {
    constexpr std::size_t widestRecord = 32;
    // Reckons with the worst case: a 32-bit record number, nothing shared and no padding. Keys of
    // 10 bytes then need slots of (32 + 2 * 4 + 7) / 8 = 5 bytes, so 15 bytes each.
    const std::size_t widestSlot = (widestRecord + 2 * std::bit_width(shape.size) + 7) / 8;
    return std::max<std::size_t>(1, (pageSize - headSize) / (shape.size + widestSlot));
}

bool LeafPacker::add(const char* key, std::uint32_t record) {
    const std::string_view text(key, lengthWithoutPadding(key, shape_));
    const std::size_t shared = std::ranges::mismatch(text, previous_).in1 - text.begin();
    const std::size_t stored = text.size() - shared;
    // All slots have the width that the largest record number needs. With counts of 5 bits, record
    // 16383 fits in 3 bytes, but 16384 takes 4 and widens the slots before it as well.
    const std::size_t slotSize = std::max(slotSize_, (std::bit_width(record) + 2 * countBits_ + 7) / 8);
    // Nothing has been changed up to here, so after a refusal the packer can still be finished
    // with the keys it holds.
    if (headSize + (count_ + 1) * slotSize + stored > keysStart_)
        return false;

    keysStart_ -= stored;
    std::memcpy(page_.data() + keysStart_, key + shared, stored);
    slots_[count_++] = {record, static_cast<std::uint8_t>(shared),
                        static_cast<std::uint8_t>(shape_.size - text.size())};
    slotSize_ = slotSize;
    previous_ = text;
    return true;
}

Page LeafPacker::finish(const Node& node) {
    // The record number gets all the bits of the slot that the two counts leave. The slots are
    // written only now, because their width could grow until the last key.
    const std::size_t recordBits = 8 * slotSize_ - 2 * countBits_;
    putPlace(page_, node, count_);
    putLittle(&page_[freeAt], 2, keysStart_ - headSize - count_ * slotSize_);
    putLittle(&page_[recordMaskAt], 4, mask(recordBits));
    // Multiplying by 0x0101 puts the same mask into both bytes: 5 bits give 0x1F1F.
    putLittle(&page_[countMasksAt], 2, mask(countBits_) * 0x0101);
    // Three single bytes written together: the widths of the record number, the shared count and
    // the padding count, as unpackLeaf reads them.
    putLittle(&page_[bitsAt], 3, recordBits | countBits_ << 8 | countBits_ << 16);
    page_[slotSizeAt] = static_cast<char>(slotSize_);
    for (std::size_t i = 0; i < count_; ++i) {
        const std::uint64_t counts = slots_[i].shared | std::uint64_t{slots_[i].padding} << countBits_;
        putLittle(&page_[slotsAt + i * slotSize_], slotSize_, slots_[i].record | counts << recordBits);
    }
    return page_;
}

} // namespace quorvane::table
