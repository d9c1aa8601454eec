/*
 * Builds a whole index at once: keys are gathered per tag, sorted, and written as packed trees.
 * The directory's header, its one page and the tags' headers begin the file, and the trees follow.
 * After construction, add takes the rows in the order of their record numbers, and then write is
 * called. It fills in the roots that head puts into the tag headers, so a head taken earlier has
 * roots of 0 there.
 */
#include "table/index/index_builder.h"

#include "table/index/key_sort.h"
#include "table/index/key_text.h"

#include <algorithm>
#include <future>
#include <utility>

namespace quorvane::table {
namespace {

using Order = std::vector<std::uint32_t>;

/// How many tags are sorted at once. More would be quicker, but each takes 36 bytes for every row meanwhile.
constexpr std::size_t sortsAtOnce = 3;
/// Their names fill the one page that the directory is given.
constexpr std::size_t mostTags = 32;
constexpr PageOffset directoryRoot = TagHeader::size;

// The tag headers follow the directory's header and page. Given the number of tags, this is the
// offset just past the last header, where write starts the first tree.
PageOffset headerOffset(std::size_t tag) {
    return static_cast<PageOffset>(directoryRoot + pageSize + tag * TagHeader::size);
}

// The text must parse back into the same key over this layout, because the text is what the file
// holds of the key. A key that does not survive the round trip would come back as another one, or
// as none.
bool buildable(const Tag& tag, const Layout& layout) {
    const std::string text = keyText(tag.key());
    return !tag.name().empty() && tag.name().size() <= TagHeader::directoryShape.size &&
           tag.key().size() <= KeyShape::longest && text.size() < pageSize - 1 &&
           parseKeyText(text, layout) == tag.key();
}

/// Writes trees one after another, each level from left to right and the leaves first.
class TreeWriter {
public:
    TreeWriter(File& cdx, PageOffset start) : cdx_(cdx), next_(start) {}

    /// Gives the root.
    PageOffset write(std::string_view keys, const Order& order, KeyShape shape) {
        Node level = writeLeaves(keys, order, shape);
        while (level.size() > 1)
            level = writeParents(level);
        // The last page put is the one node of the top level, hence the root.
        return next_ - pageSize;
    }

    /// Gives the size of the file.
    PageOffset flush() {
        // next_ already counts the pages held in memory, so these begin their own length before
        // it.
        cdx_.write(next_ - unwritten_.size(), unwritten_);
        unwritten_.clear();
        return next_;
    }

private:
    /// Each gives the items of the level above.
    Node writeLeaves(std::string_view keys, const Order& order, KeyShape shape) {
        const auto key = [&](std::size_t i) { return keys.data() + order[i] * shape.size; };
        Node above{.shape = shape, .leaf = false};
        std::size_t done = 0;
        // The body runs at least once, so a tag without rows still gets an empty leaf, which is
        // its root.
        do {
            const bool first = done == 0;
            LeafPacker packer(shape);
            // Positions count from 0 and record numbers from 1. A key that the packer refuses
            // stays at `done` and opens the next leaf.
            for (; done < order.size() && packer.add(key(done), order[done] + 1); ++done)
                __builtin_prefetch(key(std::min(done + lookAhead, order.size() - 1)));
            // The parent's item is the leaf's last key, its record number and the leaf's own
            // offset. It must be made before put moves next_ on.
            if (done > 0)
                above.items.append(key(done - 1), shape.size)
                    .append(big(recordNumberSize, order[done - 1] + 1) + big(sizeof next_, next_));
            put(packer.finish(placed({.shape = shape}, first, done == order.size())));
        } while (done < order.size());
        return above;
    }

    Node writeParents(const Node& level) {
        // Measured in bytes of items, since the loop below cuts the level's text and does not
        // count entries.
        const std::size_t share = Node::innerCapacity(level.shape) * level.stride();
        Node above{.shape = level.shape, .leaf = false};
        for (std::size_t done = 0; done < level.items.size(); done += share) {
            const Node node = placed({.shape = level.shape, .leaf = false, .items = level.items.substr(done, share)},
                                     done == 0, done + share >= level.items.size());
            above.items += node.itemForParent(next_);
            put(*node.pack());
        }
        return above;
    }

    // The pages of a level lie side by side, so a neighbour is just one page away. A node that is
    // both first and last has its level to itself and is the root.
    Node placed(Node node, bool first, bool last) const {
        node.root = first && last;
        node.left = first ? noPage : next_ - pageSize;
        node.right = last ? noPage : next_ + pageSize;
        return node;
    }

    void put(const Page& page) {
        requireBelowLimit(cdx_, std::uint64_t{next_} + pageSize);
        unwritten_.append(page.data(), pageSize);
        next_ += pageSize;
        // Pages go out in blocks of about a mebibyte; write must end with flush to bring out the
        // rest.
        if (unwritten_.size() >= 1 << 20)
            flush();
    }

    File& cdx_;
    PageOffset next_;
    std::string unwritten_;
};

} // namespace

IndexBuilder::IndexBuilder(std::vector<Tag> tags, const Layout& layout, RecordNumber rowCount) {
    for (Tag& tag : tags) {
        if (tags_.size() == mostTags || !buildable(tag, layout))
            throw Error(Error::Kind::Mismatch, layout.file(), "no se puede construir el índice " + toUtf8(tag.name()));
        const std::size_t keySize = tag.key().size();
        tags_.push_back({std::move(tag), keySize});
        tags_.back().keys.reserve(keySize * rowCount);
    }
}

// Nothing here notes the row's number: the n-th call becomes record n, so a row left out would
// shift all those after it.
void IndexBuilder::add(const RowView& row) {
    std::array<char, KeyShape::longest> key;
    for (Planned& each : tags_) {
        each.tag.key().write(row, key.data());
        each.keys.append(key.data(), each.keySize);
    }
}

std::string IndexBuilder::head() const {
    std::vector<std::string> entries;
    std::string headers;
    for (const Planned& each : tags_) {
        std::string name = each.tag.name();
        name.resize(TagHeader::directoryShape.size, ' ');
        // entries.size() is still this tag's place in tags_, so the offset stays right when the
        // entries are sorted by name below.
        entries.push_back(name + big(recordNumberSize, headerOffset(entries.size())));
        headers += TagHeader::bytesFor(each.tag.key(), each.root);
    }
    std::ranges::sort(entries);
    Node directory{.shape = TagHeader::directoryShape, .root = true};
    for (const std::string& entry : entries)
        directory.items += entry;

    // Even broken, the seal begins with the mark, so Index::ours holds for a file that has just
    // this head.
    const Patch brokenSeal = Index::seal({}, 0);
    std::string head = TagHeader::bytesForDirectory(directoryRoot);
    head.replace(brokenSeal.offset, brokenSeal.bytes.size(), brokenSeal.bytes);
    return head.append(directory.pack()->data(), pageSize) + headers;
}

void IndexBuilder::write(File& cdx, const Stamp& stamp) {
    TreeWriter writer(cdx, headerOffset(tags_.size()));
    std::vector<std::future<Order>> orders;
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        // Keeps up to three orders under way: i = 0 starts tags 0, 1 and 2, and i = 1 adds only
        // tag 3. The sorts look straight into the keys in tags_, which must stay put until get
        // returns.
        for (std::size_t next = orders.size(); next < std::min(i + sortsAtOnce, tags_.size()); ++next)
            orders.push_back(std::async(sortedOrder, std::string_view(tags_[next].keys), tags_[next].keySize));
        const Order order = orders[i].get();
        const std::string keys = std::move(tags_[i].keys); // let go of each tag's keys as soon as its tree is written
        tags_[i].root = writer.write(keys, order, shapeOf(tags_[i].tag.key()));
    }
    const PageOffset size = writer.flush();
    // Cuts off whatever a longer file had after the last tree, so that the length agrees with the
    // size in the seal.
    cdx.resize(size);
    cdx.write(0, head());
    // The seal vouches for all the rest, so the rest is synced first. In the other order a power
    // cut could leave a good seal over pages that were never written.
    cdx.sync();

    // Not synced: if the seal is lost with the power, the index is merely built again.
    const Patch seal = Index::seal(stamp, size);
    cdx.write(seal.offset, seal.bytes);
}

} // namespace quorvane::table
