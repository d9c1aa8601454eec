#include "table/storage/key_changes.h"

namespace quorvane::table {
namespace {

/// Changing one key in a tree costs about as much as this many keys of a build.
constexpr std::size_t costOfAChange = 40;
/// A build has syncs of its own, so it never pays for fewer changes than this.
constexpr std::size_t alwaysFew = 2000;

} // namespace

KeyChanges::KeyChanges(std::vector<Tag> tags, RecordNumber rowCount)
    : tags_(std::move(tags)), changes_(tags_.size()), limit_(alwaysFew + rowCount * tags_.size() / costOfAChange) {}

bool KeyChanges::note(RecordNumber record, const RowView* before, const RowView& after) {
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
        if (count_ <= limit_)
            changes_[tag].push_back({before ? keys[tag].removed + number : "", keys[tag].inserted + number});
    }
    if (count_ > limit_)
        changes_.clear();
    return count_ != countBefore;
}

bool KeyChanges::applyTo(Index& index) const {
    if (count_ > limit_)
        return false;
    try {
        for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
            Tree& tree = index.tag(tags_[tag].name()).tree;
            for (const Change& change : changes_[tag]) {
                if (!change.removed.empty())
                    tree.remove(change.removed);
                tree.insert(change.inserted);
            }
        }
        return true;
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::Damaged) // a garbled index is no reason to turn a record away
            throw;
        return false;
    }
}

} // namespace quorvane::table
