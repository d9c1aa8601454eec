#pragma once

#include "table/layout.h"
#include "table/storage/bytes.h"

namespace quorvane::table {

/// The part of a .dbf's header that changes. One small read of it tells a handle whether anything has happened.
struct Stamp {
    RecordNumber count = 0;
    /// Raised before each change to the table or its index.
    std::uint32_t turn = 0;
    /// A checksum of all the changes that an index depends on; 0 in a table that only other programs wrote.
    std::uint64_t edition = 0;
    bool indexed = false;

    static Stamp read(File& dbf);
    /// What to write so that the header holds this stamp and today's date. The turn is left alone.
    std::vector<Patch> patches(File& dbf) const;
    void writeTurn(File& dbf) const;

    bool operator==(const Stamp&) const = default;
};

/// The part of a .dbf's header that never changes.
struct Header {
    static constexpr std::string_view endMark = "\x1A";

    Layout layout;
    std::uint64_t firstRow = 0;

    static Header read(File& dbf);
    /// The same from bytes that begin a .dbf, its descriptors at least; `file` is the one that an Error names.
    static Header parse(std::string_view bytes, const std::filesystem::path& file);
    /// A whole .dbf without rows.
    static std::string emptyTable(const Layout& layout, const std::filesystem::path& file);

    std::uint64_t offsetOf(RecordNumber record) const {
        return firstRow + std::uint64_t{record - 1} * layout.rowSize();
    }
    /// Where the end mark stands after that many rows.
    std::uint64_t endOf(RecordNumber count) const { return firstRow + std::uint64_t{count} * layout.rowSize(); }
    /// Throws unless the file holds just the rows that the stamp counts.
    void requireRows(File& dbf, const Stamp& stamp) const;
};

} // namespace quorvane::table
