#include "exchange/room.h"

#include "exchange/progress.h"
#include "text/text.h"

#include <algorithm>

namespace quorvane::exchange {
namespace {

constexpr std::uint64_t megabyte = 1 << 20;

std::string megabytes(std::uint64_t bytes, bool up) {
    return std::to_string(up ? (bytes + megabyte - 1) / megabyte : bytes / megabyte) + " MB";
}

} // namespace

void Room::take(const std::filesystem::path& folder, std::uint64_t bytes) {
    claims_.push_back({folder, bytes});
}

void Room::take(const Room& other) {
    claims_.insert(claims_.end(), other.claims_.begin(), other.claims_.end());
}

std::uint64_t Room::takenOn(const std::filesystem::path& folder) const {
    std::uint64_t taken = 0;
    for (const Claim& claim : claims_)
        if (files_->sameDisk(claim.folder, folder))
            taken += claim.bytes;
    return taken;
}

// Each disk is weighed once, with all that lands on it: `Recep` may be a disk of its own, or share the data
// directory's.
void Room::check(const std::string& work) const {
    for (auto claim = claims_.begin(); claim != claims_.end(); ++claim) {
        const auto weighed = [&](const Claim& earlier) { return files_->sameDisk(earlier.folder, claim->folder); };
        if (std::any_of(claims_.begin(), claim, weighed))
            continue;
        const std::uint64_t taken = takenOn(claim->folder);
        const std::uint64_t free = files_->available(claim->folder);
        if (taken + reserve <= free)
            continue;
        const std::filesystem::path named = claim->folder.has_filename() ? claim->folder : claim->folder.parent_path();
        throw Stopped(work + " dejaría en el disco de " + text::fromPath(named).toStdString() + " menos de los " +
                      megabytes(reserve, false) + " libres que se dejan para que se pueda seguir" +
                      " grabando.\nOcupa hasta " + megabytes(taken, true) + ", y en el disco quedan " +
                      megabytes(free, false) + " libres.");
    }
}

// The reception's writes, and what they can take:
// - the package's tables, unpacked into `Recep`: no more than their headers account for, as the unpacking stops
//   there. They stay until the next work empties `Recep`, so the merge takes its room beside them.
// - the register: each arriving row either is appended or rewrites the record that it is known by, and which of the
//   two is known only by looking each one up. Counting them first would be a second pass of key searches over the
//   package for a figure that changes little: a rewrite's journal keeps about as much as an append writes. So every
//   row counts as the dearer of the two, with its tags, as the table engine bounds a batch (Table::roomForBatch).
// - the notes of which package brought each record: at most one row for each arriving one, counted the same way.
// - the reception log: one row, with its tags and journal.
// - memos: none. No register has a memo column, and a package carries no memo file.
// The register, the notes and the log row are one commit, so their journals stand on the disk together until it is
// over.
Room receptionTakes(const site::Site& site, const site::Register& which, const Room& unpacking, std::uint64_t rows) {
    Room room(site.files());
    room.take(site.crutadata(), site.open(which.table).roomForBatch(rows));
    room.take(site.crutadata(), site.openMade(which.origin).roomForBatch(rows));
    room.take(site.crutadata(), site.open(which.receptionLog).roomForBatch(1));
    room.take(unpacking);
    return room;
}

Room mergeTakes(const site::Site& site, const site::Register& which, std::uint64_t rows) {
    return receptionTakes(site, which, Room(site.files()), rows);
}

} // namespace quorvane::exchange
