#pragma once

#include "table/index/pages.h"

namespace quorvane::table {

/// Where a search of a tree starts, and which way it looks.
struct Bound {
    /// An entry or the beginning of one.
    std::string target;
    /// Whether an entry that begins with the target will do.
    bool inclusive = true;
    bool forward = true;
};

/// An entry to put into a tree or to take out of it.
struct Edit {
    std::string entry;
    bool inserts = true;
};

/// One B+ tree of a .cdx. Each item of an inner node repeats the last entry below its child, all leaves are equally
/// deep, each level is linked both ways, and only a root may be empty. A tree that is not so throws an Error.
class Tree {
public:
    Tree(Pages& pages, KeyShape shape, PageOffset root) : pages_(&pages), shape_(shape), root_(root) {}

    /// The nearest entry from the bound on.
    std::optional<std::string> nearest(const Bound& bound) const;
    /// The edits come in the order of their entries, so that each page is visited once however many fall on it.
    void apply(std::span<const Edit> edits);

    KeyShape shape() const { return shape_; }
    PageOffset root() const { return root_; }

private:
    PageOffset childOf(const Node& parent, std::size_t i, int depth) const;
    std::string editBelow(PageOffset offset, std::span<const Edit> edits, int depth);
    std::string editedLeaf(const Node& leaf, std::span<const Edit> edits) const;
    std::string editedChildren(const Node& parent, std::span<const Edit> edits, int depth);
    std::string fit(PageOffset offset, bool grewAtEnd);
    void unlink(PageOffset offset);

    Pages* pages_;
    KeyShape shape_;
    PageOffset root_;
};

} // namespace quorvane::table
