/*
 * Ties byte-range locks to the life of a Hold and repeats attempts that may fail for a while.
 * patiently() is bounded by time and ends in an Error, withRetries() by a count and ends in false.
 */
#include "table/storage/holds.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace quorvane::table {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto patience = 60s;
constexpr int retries = 5;

/// Sleeps a little longer than asked, by a varying amount, so that rivals do not keep waking together.
void rest(std::chrono::microseconds length) {
    const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch());
    // Adds less than a quarter: 100us becomes 100 to 124us. The length must be at least 4us, or
    // the divisor is zero.
    std::this_thread::sleep_for(length + spread % (length / 4));
}

} // namespace

std::optional<Hold> Hold::tryFor(File& file, ByteRange range, LockMode mode) {
    return file.tryLock(range, mode) ? std::optional(Hold(file, range)) : std::nullopt;
}

Hold Hold::waitFor(File& file, ByteRange range, LockMode mode) {
    patiently(file.path(), [&] { return file.tryLock(range, mode); });
    return {file, range};
}

Hold& Hold::operator=(Hold&& other) noexcept {
    // The lock held here before passes to `other` and is released when that is destroyed.
    std::swap(file_, other.file_);
    std::swap(range_, other.range_);
    return *this;
}

Hold::~Hold() {
    // Null after a move, when the lock belongs to another Hold.
    if (file_)
        file_->unlock(range_);
}

bool heldElsewhere(File& file, ByteRange range) {
    // The probing lock is a temporary, released at once.
    return range.length > 0 && !Hold::tryFor(file, range, LockMode::Shared);
}

void patiently(const std::filesystem::path& file, const std::function<bool()>& attempt) {
    const auto deadline = Clock::now() + patience;
    // Pauses double from 100us up to 3ms; the deadline is checked only after a failed attempt.
    for (auto pause = 100us; !attempt(); pause = std::min(pause * 2, 3000us)) {
        if (Clock::now() > deadline)
            throw Error(Error::Kind::InUse, file);
        rest(pause);
    }
}

bool withRetries(const std::function<bool()>& attempt) {
    for (int retry = 0; retry < retries; ++retry) {
        if (attempt())
            return true;
        // 15, 30, 60, 120 and 240ms make 465ms, before what rest() adds.
        rest(15ms * (1 << retry));
    }
    return attempt();
}

} // namespace quorvane::table
