#pragma once

#include "site/register.h"
#include "site/site.h"

#include <string>
#include <vector>

namespace quorvane::exchange {

/// What a work is about to write, folder by folder, weighed against the disks of those folders before it writes a
/// byte. A disk is shared: while it is full no clerk's save succeeds.
class Room {
public:
    /// What a work leaves free on a disk that others share: the saves of a whole office for days, with their journals
    /// and tags, and a trifle beside any disk that an office works on.
    static constexpr std::uint64_t reserve = 64 << 20;

    explicit Room(table::FileSystem& files) : files_(&files) {}

    /// `bytes` more will land in `folder`.
    void take(const std::filesystem::path& folder, std::uint64_t bytes);
    /// All that `other` takes, as well.
    void take(const Room& other);
    /// On the disk of `folder`, all that lands there.
    std::uint64_t takenOn(const std::filesystem::path& folder) const;
    /// Throws Stopped, which opens with `work`, when the work would leave less than the reserve free on a disk. The
    /// disk is named by the first folder taken on it.
    void check(const std::string& work) const;

private:
    struct Claim {
        std::filesystem::path folder;
        std::uint64_t bytes;
    };

    table::FileSystem* files_;
    std::vector<Claim> claims_;
};

/// What a reception takes, at most, from its first unpacked byte to its row in the reception log: `unpacking` holds
/// what the headers of the package's tables account for, in `Recep`, and `rows` is the number of rows that its data
/// table declares. See room.cpp.
Room receptionTakes(const site::Site& site, const site::Register& which, const Room& unpacking, std::uint64_t rows);

/// The same for the merge alone, once the package is unpacked.
Room mergeTakes(const site::Site& site, const site::Register& which, std::uint64_t rows);

} // namespace quorvane::exchange
