#pragma once

#include "exchange/room.h"
#include "exchange/scratch_file.h"
#include "exchange/zip/source.h"
#include "table/row.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::exchange {

/// A ZIP archive from anywhere. Nothing that it says is believed: it never chooses a file's name, place or size, and
/// two entries of one name, in any case, make it damaged. Damage throws a table::Error that names the archive.
class ZipReader {
public:
    ZipReader(const std::filesystem::path& archive, table::FileSystem& files);

    /// Whether a plain file of that name, in any case, stands at the top of the archive.
    bool holds(const std::string& name) const { return find(name).has_value(); }
    /// Unpacks the entry named like each target. It must be a table file no longer than its own header accounts for,
    /// each of its rows readable, with a sound checksum; the unpacking stops at the first fault, and then leaves no
    /// file. Nothing is written when what the headers account for would leave less than Room::reserve free on the
    /// disk of the targets. A target that is the archive itself throws Stopped.
    void extractTables(const std::vector<std::filesystem::path>& targets, const Progress& progress);
    /// Shown each row of a target, deleted ones too, in the layout that the target's header declares, before the
    /// block that completes the row is written; what it throws stops the unpacking.
    using RowCheck = std::function<void(const std::filesystem::path& target, const table::RowView& row)>;

    /// The same when `room` says what the whole work takes, its unpacking too, and `work` names it for a refusal.
    void extractTables(const std::vector<std::filesystem::path>& targets, const Progress& progress, const Room& room,
                       const std::string& work, const RowCheck& checkRow = {});
    /// What unpacking the entries named like the targets takes, by what their headers account for.
    Room unpacking(const std::vector<std::filesystem::path>& targets);
    /// How many rows the header of that entry declares; 0 when it does not begin as a table.
    std::uint64_t declaredRows(const std::string& name);
    /// Reads an entry through, for its checksum.
    void verify(const std::string& name, Meter& meter);

    zip_t* handle() const { return archive_.get(); }

private:
    void refuseTwins();
    std::optional<zip_uint64_t> find(const std::string& name) const;
    std::uint64_t claimedSize(const std::string& name) const;
    void checkNotArchive(const std::filesystem::path& target) const;
    std::optional<table::DeclaredRows> declared(const std::string& name);
    void extractTable(ScratchFile& unpacked, Meter& meter, const RowCheck& checkRow);
    void read(const std::string& name, const std::function<void(std::string_view)>& take);
    [[noreturn]] void damaged(const std::string& detail);

    table::FileSystem& files_;
    std::unique_ptr<table::File> file_;
    ZipSource source_;
    ZipHandle archive_;
};

} // namespace quorvane::exchange
