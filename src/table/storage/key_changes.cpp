#include "table/storage/key_changes.h"

#include <algorithm>

namespace quorvane::table {
namespace {

/// Changing one key in a tree costs about as much as this many keys of a build.
constexpr std::size_t costOfAChange = 10;
/// A build has syncs of its own, so it never pays for fewer changes than this.
constexpr std::size_t alwaysFew = 2000;

} // namespace

KeyChanges::KeyChanges(std::vector<Tag> tags, RecordNumber rowCount)
    : tags_(std::move(tags)), changes_(tags_.size()), limit_(limitFor(rowCount, tags_.size())) {}

std::size_t KeyChanges::limitFor(RecordNumber rowCount, std::size_t tags) {
    return alwaysFew + rowCount * tags / costOfAChange;
}

bool KeyChanges::note(RecordNumber record, const RowView* before, const RowView& after) {
    struct Change {
        std::string removed;
        std::string inserted;
    };
    std::vector<Change> keys;
    keys.reserve(tags_.size());
    for (const Tag& tag : tags_)
        keys.push_back({before ? tag.key().of(*before) : "", tag.key().of(after)});

    const std::size_t countBefore = count_;
    const std::string number = big(recordNumberSize, record);
    for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
        if (keys[tag].removed == keys[tag].inserted)
            continue;
        count_ += before ? 2 : 1;
        if (count_ > limit_)
            continue;
        if (before)
            changes_[tag].push_back({keys[tag].removed + number, false});
        changes_[tag].push_back({keys[tag].inserted + number, true});
    }
    if (count_ > limit_)
        changes_.clear();
    return count_ != countBefore;
}

bool KeyChanges::applyTo(Index& index) {
    if (count_ > limit_)
        return false;
    try {
        for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
            // Stable, since an entry may come and go again within one batch.
            std::vector<Edit> edits = std::move(changes_[tag]);
            std::ranges::stable_sort(edits, {}, &Edit::entry);
            index.tag(tags_[tag].name()).tree.apply(edits);
        }
        return true;
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::Damaged) // a garbled index is no reason to turn a record away
            throw;
        return false;
    }
}

} // namespace quorvane::table
