#pragma once

#include "table/index/tag_header.h"
#include "table/index/tree.h"
#include "table/storage/header.h"

namespace quorvane::table {

/// A table's .cdx, as it was when it was opened.
///
/// An index of ours is sealed with the count and the edition of the rows that it describes, and with its own size.
/// The seal is broken before a build and written after it, so an index that is half written, cut short or left over
/// from another copy of the table does not pass for current.
class Index {
public:
    struct Entry {
        Tag tag;
        PageOffset offset;
        TagHeader header;
        Tree tree;
    };

    Index(std::unique_ptr<File> file, const Layout& layout);

    /// In the order of their making. A tag whose key we cannot work out has an empty one.
    std::vector<Entry>& tags() { return tags_; }
    /// A missing tag is an Error.
    Entry& tag(std::string_view name);
    bool has(const Tag& tag) const;

    /// False for another program's index, of which nothing is known.
    bool ours() const;
    bool sealedFor(const Stamp& stamp) const { return seal_ == seal(stamp, pages_.end()).bytes; }
    static Patch seal(const Stamp& stamp, std::uint64_t fileSize);

    /// What must be written for the changes made to the trees, which describe the rows of that stamp.
    std::vector<Patch> takeChanges(const Stamp& stamp);

    File& file() { return *file_; }
    [[noreturn]] void damaged() const { pages_.damaged(); }

private:
    std::unique_ptr<File> file_;
    Pages pages_;
    std::string seal_;
    std::vector<Entry> tags_;
};

} // namespace quorvane::table
