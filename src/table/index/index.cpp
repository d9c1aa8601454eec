/*
 * Opens a .cdx by walking its directory, a tree of tag names whose record numbers are the offsets
 * of the tag headers, and keeps a tree for each tag over shared pages. takeChanges turns what was
 * changed in those trees into patches: pages, moved roots, the change counter and a new seal.
 * seal_ holds the seal's bytes, which sealedFor compares with those that a stamp would give.
 */
#include "table/index/index.h"

#include <algorithm>
#include <utility>

namespace quorvane::table {
namespace {

constexpr std::size_t changeCounterAt = 8, sealAt = 16, sealSize = 20;
constexpr std::string_view sealMark = "QVX1";
constexpr std::size_t mostTags = 255;

} // namespace

Index::Index(std::unique_ptr<File> file, const Layout& layout)
    : file_(std::move(file)), pages_(*file_), seal_(readExactly(*file_, sealAt, sealSize)) {
    const Tree directory(pages_, TagHeader::directoryShape, TagHeader::read(*file_, 0, layout).root);
    for (auto entry = directory.nearest({}); entry; entry = directory.nearest({*entry, false})) {
        // Tested before the entry is taken in, so 255 tags pass and a 256th means a damaged file.
        if (tags_.size() == mostTags)
            damaged();
        const std::string_view name = trimRight(std::string_view(*entry).substr(0, TagHeader::directoryShape.size));
        const TagHeader header = TagHeader::read(*file_, recordOf(*entry), layout);
        tags_.push_back({Tag(name, header.key.value_or(KeyExpression())), recordOf(*entry), header,
                         Tree(pages_, header.shape, header.root)});
    }
    // The directory yields the tags by name; their offsets bring back the order of making.
    std::ranges::sort(tags_, {}, &Entry::offset);
}

Index::Entry& Index::tag(std::string_view name) {
    for (Entry& each : tags_)
        if (each.tag.name() == name)
            return each;
    throw Error(Error::Kind::Mismatch, file_->path(), "falta el índice " + toUtf8(name));
}

bool Index::has(const Tag& tag) const {
    return std::ranges::any_of(tags_, [&](const Entry& each) { return each.header.plain && each.tag == tag; });
}

bool Index::ours() const {
    return seal_.starts_with(sealMark);
}

Patch Index::seal(const Stamp& stamp, std::uint64_t fileSize) {
    // Mark 4, count 4, edition 8 and file size 4 bytes make up the 20 of sealSize, all but the
    // mark with the low byte first.
    return {sealAt, std::string(sealMark) + little(4, stamp.count) + little(8, stamp.edition) + little(4, fileSize)};
}

std::vector<Patch> Index::takeChanges(const Stamp& stamp) {
    std::vector<Patch> patches = pages_.takeChanges();
    for (Entry& each : tags_)
        if (std::exchange(each.header.root, each.tree.root()) != each.tree.root())
            patches.push_back({each.offset, little(4, each.tree.root())});
    // The counter is how other programs learn that the pages they remember are out of date.
    patches.push_back({changeCounterAt, big(4, getBig(readExactly(*file_, changeCounterAt, 4).data(), 4) + 1)});
    // The new seal is kept in seal_ as well, so that sealedFor answers for this stamp from now on.
    patches.push_back(seal(stamp, pages_.end()));
    seal_ = patches.back().bytes;
    return patches;
}

} // namespace quorvane::table
