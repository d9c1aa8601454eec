#include "table/index/tree.h"

#include <algorithm>

namespace quorvane::table {
namespace {

/// No sound tree comes near it; pages that point at each other would go on for ever.
constexpr int greatestDepth = 200;

} // namespace

std::optional<std::string> Tree::nearest(const Bound& bound) const {
    pages_->trim();
    const bool passEqual = bound.inclusive != bound.forward;
    std::optional<std::string_view> lastPassed;
    std::string_view floor; // the last entry to the left of the node
    const Node* node = &pages_->read(root_, shape_);
    if (!node->root)
        pages_->damaged();
    for (int depth = 0;; ++depth) {
        const std::size_t passed = node->countBefore(bound.target, passEqual);
        if (passed > 0)
            lastPassed = node->entry(passed - 1);
        if (passed == node->size() && node->right != noPage) // the level goes on, but its parent has lost the way
            pages_->damaged();
        if (!node->leaf) {
            const std::size_t i = std::min(passed, node->size() - 1);
            floor = i > 0 ? node->entry(i - 1) : floor;
            node = &pages_->read(childOf(*node, i, depth), shape_);
            if (node->entry(0) <= floor) // a first item garbled so low would hide its child's rows
                pages_->damaged();
            continue;
        }
        if (bound.forward)
            return passed < node->size() ? std::optional<std::string>(node->entry(passed)) : std::nullopt;
        return std::optional<std::string>(lastPassed);
    }
}

PageOffset Tree::childOf(const Node& parent, std::size_t i, int depth) const {
    const Node& child = pages_->read(parent.child(i), shape_);
    if (depth > greatestDepth || child.root || child.items.empty() || child.lastEntry() != parent.entry(i))
        pages_->damaged();
    return parent.child(i);
}

void Tree::apply(std::span<const Edit> edits) {
    if (edits.empty())
        return;
    const PageOffset oldRoot = root_;
    Node top{.shape = shape_, .leaf = false, .items = editBelow(root_, edits, 0)};
    while (top.size() > 1) {
        root_ = pages_->add(top);
        top.items = fit(root_, false);
    }
    if (root_ != oldRoot)
        pages_->change(oldRoot, shape_).root = false;
    if (root_ != oldRoot || top.items.empty())
        pages_->change(root_, shape_).root = true;
}

/// Gives the items that now stand for the node in its parent: none if it was emptied, several if it was split.
std::string Tree::editBelow(PageOffset offset, std::span<const Edit> edits, int depth) {
    const Node& node = pages_->read(offset, shape_);
    const bool atEnd = node.right == noPage && node.countBefore(edits.front().entry, false) == node.size();
    std::string items = node.leaf ? editedLeaf(node, edits) : editedChildren(node, edits, depth);
    if (items != node.items)
        pages_->change(offset, shape_).items = std::move(items);
    if (!node.items.empty())
        return fit(offset, atEnd);
    unlink(offset);
    return {};
}

std::string Tree::editedLeaf(const Node& leaf, std::span<const Edit> edits) const {
    std::string items;
    std::size_t taken = 0;
    for (const Edit& edit : edits) {
        for (; taken < leaf.size() && leaf.entry(taken) <= edit.entry; ++taken)
            items += leaf.entry(taken);
        if (items.ends_with(edit.entry) == edit.inserts)
            pages_->damaged();
        if (edit.inserts)
            items += edit.entry;
        else
            items.resize(items.size() - edit.entry.size());
    }
    return items.append(leaf.items, taken * leaf.stride());
}

std::string Tree::editedChildren(const Node& parent, std::span<const Edit> edits, int depth) {
    std::string items;
    for (std::size_t i = 0; i < parent.size(); ++i) {
        const auto belongsHere = [&](const Edit& edit) {
            return i + 1 == parent.size() || edit.entry <= parent.entry(i);
        };
        const std::size_t count = std::ranges::partition_point(edits, belongsHere) - edits.begin();
        if (count == 0)
            items.append(parent.items, i * parent.stride(), parent.stride());
        else
            items += editBelow(childOf(parent, i, depth), edits.first(count), depth + 1);
        edits = edits.subspan(count);
    }
    return items;
}

/// Splits the node until each part fits a page, and gives the parts' items.
std::string Tree::fit(PageOffset offset, bool grewAtEnd) {
    if (const Node& node = pages_->read(offset, shape_);
        node.leaf ? node.pack().has_value() : node.size() <= Node::innerCapacity(shape_))
        return node.itemForParent(offset);

    // Record keys only ever rise, so the last node of a level is left full rather than half empty.
    Node& node = pages_->change(offset, shape_);
    const std::size_t kept = (grewAtEnd ? node.size() - 1 : node.size() / 2) * node.stride();
    const PageOffset added = pages_->add(
        {.shape = shape_, .leaf = node.leaf, .left = offset, .right = node.right, .items = node.items.substr(kept)});
    if (node.right != noPage)
        pages_->change(node.right, shape_).left = added;
    node.right = added;
    node.items.resize(kept);

    const std::string first = fit(offset, false);
    return first + fit(added, false);
}

void Tree::unlink(PageOffset offset) {
    const Node& node = pages_->read(offset, shape_);
    if (node.left != noPage)
        pages_->change(node.left, shape_).right = node.right;
    if (node.right != noPage)
        pages_->change(node.right, shape_).left = node.left;
    pages_->drop(offset);
}

} // namespace quorvane::table
