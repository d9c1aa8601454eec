#pragma once

#include "table/index/index.h"

namespace quorvane::table {

/// What a transaction's rows mean for the tags. The changes are made to the trees; past a certain share of the
/// table it is quicker to build the index afresh, and they are no longer kept.
class KeyChanges {
public:
    KeyChanges(std::vector<Tag> tags, RecordNumber rowCount);

    /// The most changes to the trees of a table of that many rows and tags: past it the index is built afresh.
    static std::size_t limitFor(RecordNumber rowCount, std::size_t tags);

    /// `before` is null for a new row. Tells whether any key differs. A garbled key cell is an Error.
    bool note(RecordNumber record, const RowView* before, const RowView& after);
    /// False when the index is to be built afresh instead.
    [[nodiscard]] bool applyTo(Index& index);

private:
    std::vector<Tag> tags_;
    std::vector<std::vector<Edit>> changes_; ///< for each tag, in the order made
    std::size_t count_ = 0;
    std::size_t limit_;
};

} // namespace quorvane::table
