#pragma once

#include "exchange/scratch_file.h"
#include "exchange/zip/source.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::exchange {

/// A ZIP archive from anywhere. Nothing that it says is believed: it never chooses a file's name, place or size, and
/// two entries of one name, in any case, make it damaged. Damage throws a table::Error that names the archive.
class ZipReader {
public:
    ZipReader(const std::filesystem::path& archive, table::FileSystem& files);

    /// What an unpacking leaves free on a disk that others share: the saves of a whole office for days, with their
    /// journals and tags, and a trifle beside any disk that an office works on.
    static constexpr std::uint64_t diskReserve = 64 << 20;

    /// Whether a plain file of that name, in any case, stands at the top of the archive.
    bool holds(const std::string& name) const { return find(name).has_value(); }
    /// Unpacks the entry named like each target. It must be a table file no longer than its own header accounts for,
    /// each of its rows readable, with a sound checksum; the unpacking stops at the first fault, and then leaves no
    /// file. Nothing is written when what the headers account for would leave less than `diskReserve` free on the
    /// disk of the targets. A target that is the archive itself throws Stopped.
    void extractTables(const std::vector<std::filesystem::path>& targets, const Progress& progress);
    /// Reads an entry through, for its checksum.
    void verify(const std::string& name, Meter& meter);

    zip_t* handle() const { return archive_.get(); }

private:
    void refuseTwins();
    std::optional<zip_uint64_t> find(const std::string& name) const;
    std::uint64_t claimedSize(const std::string& name) const;
    void checkNotArchive(const std::filesystem::path& target) const;
    std::uint64_t accountedSize(const std::string& name);
    void checkRoom(const std::vector<std::filesystem::path>& targets);
    void extractTable(ScratchFile& unpacked, Meter& meter);
    void read(const std::string& name, const std::function<void(std::string_view)>& take);
    [[noreturn]] void damaged(const std::string& detail);

    table::FileSystem& files_;
    std::unique_ptr<table::File> file_;
    ZipSource source_;
    ZipHandle archive_;
};

} // namespace quorvane::exchange
