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
            node = &pages_->read(childOf(*node, std::min(passed, node->size() - 1), depth), shape_);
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

void Tree::edit(std::string_view entry, Edit edit) {
    const PageOffset oldRoot = root_;
    Node top{.shape = shape_, .leaf = false, .items = editBelow(root_, entry, edit, 0)};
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
std::string Tree::editBelow(PageOffset offset, std::string_view entry, Edit edit, int depth) {
    const Node& node = pages_->read(offset, shape_);
    const std::size_t stride = node.stride();
    const std::size_t before = node.countBefore(entry, false);
    const bool atEnd = before == node.size() && node.right == noPage;

    if (node.leaf) {
        const bool present = before < node.size() && node.entry(before) == entry;
        if (present != (edit == Edit::Remove))
            pages_->damaged();
        pages_->change(offset, shape_).items.replace(before * stride, present ? stride : 0, present ? "" : entry);
    } else {
        const std::size_t i = std::min(before, node.size() - 1);
        const std::string items = editBelow(childOf(node, i, depth), entry, edit, depth + 1);
        if (node.items.compare(i * stride, stride, items) != 0)
            pages_->change(offset, shape_).items.replace(i * stride, stride, items);
    }
    if (!node.items.empty()) // a page only grows by an insertion
        return edit == Edit::Insert ? fit(offset, atEnd) : node.itemForParent(offset);
    unlink(offset);
    return {};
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
