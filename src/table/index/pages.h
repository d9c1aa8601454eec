#pragma once

#include "table/index/node.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace quorvane::table {

/// The nodes of a .cdx that have been read, and the changes to them that have not been written.
class Pages {
public:
    explicit Pages(File& file) : file_(file), end_(file.size()) {}

    /// A node stays where it is until trim().
    const Node& read(PageOffset offset, KeyShape shape);
    Node& change(PageOffset offset, KeyShape shape);
    /// Gives a node a new page at the end of the file. Pages that fall out of use are not used again: they are few,
    /// and the next build drops them.
    PageOffset add(Node node);
    void drop(PageOffset offset);
    /// Forgets the nodes when they have become too many, unless there are changes among them.
    void trim();

    /// The changed pages, which from now on count as written.
    std::vector<Patch> takeChanges();
    /// The size of the file, with the added pages.
    std::uint64_t end() const { return end_; }

    [[noreturn]] void damaged() const;

private:
    File& file_;
    std::uint64_t end_;
    std::unordered_map<PageOffset, Node> nodes_;
    std::size_t leafBytes_ = 0;
    std::set<PageOffset> changed_;
};

} // namespace quorvane::table
