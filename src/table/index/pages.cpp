/*
 * Keeps the unpacked nodes of a .cdx in memory and gathers the changes to them until they are
 * handed over as patches. A node comes in through read() or add(), while change(), add() and
 * drop() mark its offset as changed. takeChanges() packs the marked nodes and clears the marks,
 * and until then trim() forgets nothing.
 */
#include "table/index/pages.h"

namespace quorvane::table {
namespace {

/// Inner nodes are kept whatever their number: they are a small part of a tree, and every seek needs them.
constexpr std::size_t mostLeafBytes = 4 << 20;

} // namespace

const Node& Pages::read(PageOffset offset, KeyShape shape) {
    auto found = nodes_.find(offset);
    if (found == nodes_.end()) {
        // This refuses noPage as well, since 0xFFFFFFFF % 512 is 511.
        if (offset % pageSize != 0 || offset == 0)
            damaged();
        Page page;
        readExactly(file_, offset, page);
        auto node = Node::unpack(page, shape);
        if (!node)
            damaged();
        leafBytes_ += node->leaf ? node->items.size() : 0;
        found = nodes_.emplace(offset, std::move(*node)).first;
    }
    // A cached node was split by its first reader's key size, so a tree of another shape would
    // misread its items.
    if (found->second.shape != shape)
        damaged();
    return found->second;
}

Node& Pages::change(PageOffset offset, KeyShape shape) {
    read(offset, shape);
    changed_.insert(offset);
    return nodes_.at(offset);
}

PageOffset Pages::add(Node node) {
    requireBelowLimit(file_, end_ + pageSize);
    const auto offset = static_cast<PageOffset>(end_);
    end_ += pageSize;
    nodes_[offset] = std::move(node);
    changed_.insert(offset);
    return offset;
}

void Pages::drop(PageOffset offset) {
    nodes_.at(offset) = {.shape = nodes_.at(offset).shape}; // written empty, so that the file has no holes
    changed_.insert(offset);
}

void Pages::trim() {
    // takeChanges() packs from nodes_, so forgetting a changed leaf would lose its edits.
    if (leafBytes_ < mostLeafBytes || !changed_.empty())
        return;
    std::erase_if(nodes_, [](const auto& each) { return each.second.leaf; });
    leafBytes_ = 0;
}

std::vector<Patch> Pages::takeChanges() {
    std::vector<Patch> patches;
    for (const PageOffset offset : changed_) {
        const std::optional<Page> page = nodes_.at(offset).pack();
        if (!page)
            damaged();
        // The set gives offsets in rising order, so neighbours join: 1024, 1536 and 4096 become
        // 1024 bytes at 1024 and 512 bytes at 4096.
        if (patches.empty() || patches.back().offset + patches.back().bytes.size() != offset)
            patches.push_back({offset});
        patches.back().bytes.append(page->data(), pageSize);
    }
    changed_.clear();
    return patches;
}

void Pages::damaged() const {
    throw Error(Error::Kind::Damaged, file_.path(), "hay que reindexar la base de datos");
}

} // namespace quorvane::table
