#include "table/file_names.h"
#include "table/index/tag_header.h"
#include "table/storage/key_changes.h"
#include "table/storage/rows.h"
#include "table/table.h"

#include <algorithm>

// What a batch takes on the disk, at most, from its first write until its commit returns. The rows of a batch that
// is dropped, and its journal, are given back afterwards; while it runs, they are there.
//
// - Rows. An append adds a row to the .dbf; a rewrite adds nothing there, but its journal keeps the bytes that it
//   writes over: runs of at least 32 bytes that differ, with at least 32 equal ones between them, each behind the
//   head of its entry. A row is one or the other, so each counts as the dearer of the two.
// - Tags. Either the trees are edited, or, past KeyChanges' limit, the index is built afresh in place.
//   - Edited: a page splits only when an entry reaches it that it cannot hold. At each level, the pages that were
//     full may each split once for the first entry that reaches them, and then every half-page of new entries
//     splits off one more. The pages that were there, and the levels above them, are as many as the .cdx holds;
//     pages are never fewer than half full but for the last of a level. Each page written over, with its right
//     neighbour when it splits, is kept in the journal. An entry that is only taken out (a key that a rewrite
//     changes) adds no page, but may write over two.
//   - Built afresh: the file becomes as long as a build of every row at the fewest entries a page can hold, and only
//     its head goes through the journal.
//   Which of the two a batch takes depends on how many keys change, which is not known before, so the dearer counts.
// - Memos: text that a row brings is not counted. Rows that come from another site bring none.
namespace quorvane::table {
namespace {

constexpr std::uint64_t journalledPage = pageSize + Journal::entryHeadSize;
/// The stamp, the end mark and the head of a change, with room to spare.
constexpr std::uint64_t changeHead = 4096;

std::uint64_t divideUp(std::uint64_t amount, std::uint64_t by) {
    return (amount + by - 1) / by;
}

struct TreeShape {
    std::uint64_t leaf;  ///< the fewest entries of a full leaf
    std::uint64_t inner; ///< the most items of an inner node
};

TreeShape shapeFor(const Tag& tag) {
    const KeyShape shape{.size = tag.key().size()};
    return {LeafPacker::leastCapacity(shape), Node::innerCapacity(shape)};
}

std::uint64_t half(std::uint64_t capacity) {
    return std::max<std::uint64_t>(1, capacity / 2);
}

/// The pages of a tree of that many entries, each page as full as it can be.
std::uint64_t builtPages(std::uint64_t entries, TreeShape shape) {
    std::uint64_t level = std::max<std::uint64_t>(1, divideUp(entries, shape.leaf));
    std::uint64_t pages = level;
    while (level > 1)
        pages += level = divideUp(level, shape.inner);
    return pages;
}

struct Edited {
    std::uint64_t added = 0;   ///< pages
    std::uint64_t changed = 0; ///< pages that were there
};

/// `existing` is the pages of the .cdx; `inserted` and `edits` are counted over all the tags, `perTag` in each.
Edited editedTrees(const std::vector<TreeShape>& shapes, std::uint64_t existing, std::uint64_t inserted,
                   std::uint64_t perTag, std::uint64_t edits) {
    Edited edited{.changed = std::min(existing, 2 * edits)};
    // Splits of inner nodes keep at least two items in each part, however long their keys.
    std::uint64_t fewestInner = pageSize;
    std::uint64_t added = std::min(inserted, existing);
    for (const TreeShape& shape : shapes) {
        added += divideUp(perTag, half(shape.leaf));
        fewestInner = std::min(fewestInner, std::max<std::uint64_t>(2, half(shape.inner)));
    }
    // A level above another has at most as many nodes as the one below has items for it, and none above the roots.
    for (std::uint64_t nodes = existing; added > 0;) {
        edited.added += added;
        edited.changed = std::min(existing, edited.changed + 2 * added);
        nodes = nodes > 1 ? divideUp(nodes, fewestInner) : 0;
        if (nodes == 0 && added <= 1)
            break;
        added = std::min(added, nodes) + divideUp(added, fewestInner);
    }
    edited.added += shapes.size(); // a new root for each tree
    return edited;
}

} // namespace

std::uint64_t Table::roomForBatch(std::uint64_t rows) const {
    const std::uint64_t rowSize = layout().rowSize();
    const std::uint64_t rewriteRuns = divideUp(rowSize, 64);
    const std::uint64_t forRows = rows * (rowSize + rewriteRuns * Journal::entryHeadSize) + changeHead;

    const std::vector<Tag> tags = this->tags();
    if (tags.empty())
        return forRows;
    const std::filesystem::path cdx = companionOf(path(), ".cdx");
    const std::uint64_t indexSize =
        existsIgnoringCase(cdx) ? store_->files().open(cdx, FileSystem::IfMissing::Fail)->size() : 0;
    const RecordNumber count = size();
    std::vector<TreeShape> shapes;
    shapes.reserve(tags.size());
    for (const Tag& tag : tags)
        shapes.push_back(shapeFor(tag));

    const std::uint64_t head = TagHeader::size + pageSize + tags.size() * TagHeader::size;
    std::uint64_t built = head;
    for (const TreeShape& shape : shapes)
        built += builtPages(count + rows, shape) * pageSize;
    const std::uint64_t rebuilt = (built > indexSize ? built - indexSize : 0) + head + Journal::entryHeadSize;

    const std::uint64_t limit = KeyChanges::limitFor(count, tags.size());
    const std::uint64_t perTag = std::min(rows, limit);
    const Edited edited = editedTrees(shapes, indexSize / pageSize, std::min(rows * tags.size(), limit), perTag,
                                      std::min(2 * rows * tags.size(), limit));
    const std::uint64_t editedRoom = edited.added * pageSize + edited.changed * journalledPage;
    return forRows + std::max(rebuilt, editedRoom);
}

} // namespace quorvane::table
