#pragma once

#include "table/index/node.h"
#include "table/tag.h"

namespace quorvane::table {

/// The two pages that describe a tree of a .cdx: a tag, or the directory of the tags.
struct TagHeader {
    static constexpr std::size_t size = 2 * pageSize;
    /// The directory's keys are the tags' names, and its record numbers the offsets of their headers.
    static constexpr KeyShape directoryShape{.size = 10};

    PageOffset root = 0;
    KeyShape shape;
    /// Absent when another program's key is not of a form that we can work out. Such a tag can still be walked.
    std::optional<KeyExpression> key;
    bool descending = false;
    /// Whether it has one entry for each row, ascending, as the tags that we build have.
    bool plain = true;

    static TagHeader read(File& cdx, PageOffset offset, const Layout& layout);
    static std::string bytesFor(const KeyExpression& key, PageOffset root);
    static std::string bytesForDirectory(PageOffset root);
};

KeyShape shapeOf(const KeyExpression& key);

} // namespace quorvane::table
