#pragma once

#include "table/index/index.h"

namespace quorvane::table {

/// Makes a whole .cdx. The same rows and tags always give the same bytes.
class IndexBuilder {
public:
    /// A tag that cannot be built on this layout is an Error.
    IndexBuilder(std::vector<Tag> tags, const Layout& layout, RecordNumber rowCount);

    /// Takes the keys of the next row, deleted or not.
    void add(const RowView& row);
    /// The beginning of the file, with its seal broken. It names the tags, so whoever finds it can build them again.
    std::string head() const;
    /// Writes the trees after the head, and seals the index once they are on the disk.
    void write(File& cdx, const Stamp& stamp);

private:
    struct Planned {
        Tag tag;
        std::size_t keySize;
        std::string keys;
        PageOffset root = 0;
    };

    std::vector<Planned> tags_;
};

} // namespace quorvane::table
