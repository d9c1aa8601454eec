#include "table/file_names.h"
#include "table/index/index_builder.h"
#include "table/storage/rows.h"

#include <algorithm>

/// How a Store tells whether its index can be trusted, and builds it when it cannot.
namespace quorvane::table {
namespace {

void addOrReplace(std::vector<Tag>& tags, const Tag& tag) {
    const auto namesake = std::ranges::find(tags, tag.name(), &Tag::name);
    if (namesake == tags.end())
        tags.push_back(tag);
    else
        *namesake = tag;
}

} // namespace

void Store::forgetIndex() {
    index_.reset();
    indexRead_ = false;
}

/// False when the index must be built first.
bool Store::ready(Need need) {
    if (need == Need::Rows)
        return true;
    if (!indexRead_)
        readIndex();
    if (indexCurrent_)
        return true;
    // Another program's index is believed for reading. It may fold accents its own way, so we add no keys to it.
    if (need == Need::Index && index_ && !index_->ours() && declaredTags_.empty())
        return true;
    indexRead_ = false; // someone else may be building it right now
    return false;
}

void Store::readIndex() {
    forgetIndex();
    try {
        if (stamp_.indexed)
            index_ = std::make_unique<Index>(
                files_.open(companionOf(dbf_->path(), ".cdx"), FileSystem::IfMissing::Fail), layout());
    } catch (const Error& error) {
        const bool mendable = error.kind() == Error::Kind::Damaged && !declaredTags_.empty();
        if (error.kind() != Error::Kind::Missing && !mendable)
            throw;
    }
    const auto built = [&](const Tag& tag) { return index_ && index_->has(tag); };
    const auto plain = [](const Index::Entry& each) { return each.header.plain; };
    indexCurrent_ = std::ranges::all_of(declaredTags_, built) &&
                    (!index_ || (index_->sealedFor(stamp_) && std::ranges::all_of(index_->tags(), plain)));
    indexRead_ = true;
}

std::vector<Tag> Store::tagsToBuild(const std::vector<Tag>& asked) {
    const auto among = [](const std::vector<Tag>& tags, const Tag& tag) {
        return std::ranges::count(tags, tag.name(), &Tag::name) > 0;
    };
    try {
        readIndex();
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::Damaged || asked.empty())
            throw;
    }

    std::vector<Tag> tags = declaredTags_;
    for (const Index::Entry& each : index_ ? std::span(index_->tags()) : std::span<Index::Entry>()) {
        if (among(tags, each.tag))
            continue;
        if (each.header.plain || among(asked, each.tag))
            tags.push_back(each.tag);
        else if (declaredTags_.empty())
            throw Error(Error::Kind::Mismatch, index_->file().path(),
                        "no se puede mantener el índice " + toUtf8(each.tag.name()));
    }
    for (const Tag& tag : asked)
        addOrReplace(tags, tag);
    return tags;
}

void Store::buildIndex(const std::vector<Tag>& tags) {
    std::vector<Tag> all = tagsToBuild(tags);
    forgetIndex();
    if (all.empty() && !stamp_.indexed)
        return;
    IndexBuilder builder(std::move(all), layout(), stamp_.count);
    scanRows(*this, [&](const RowView& row) { builder.add(row); });

    // In place, because other workstations have the file open; the head, which names the tags, changes whole.
    const auto cdx = files_.open(companionOf(dbf_->path(), ".cdx"), FileSystem::IfMissing::Create);
    const std::string head = builder.head();
    Stamp after = stamp_;
    after.indexed = true;
    if (cdx->size() == 0)
        files_.syncDirectory(cdx->path().parent_path());
    change({.after = after,
            .index = cdx.get(),
            .preserve = [&](Journal& journal) { journal.preserve(Journal::Target::Index, 0, head.size()); },
            .write = [&] { cdx->write(0, head); }});
    builder.write(*cdx, stamp_);
}

} // namespace quorvane::table
