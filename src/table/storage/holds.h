#pragma once

#include "table/column.h"
#include "table/storage/bytes.h"

#include <functional>
#include <optional>
#include <utility>

namespace quorvane::table {

/// The bytes of a .dbf, all beyond its rows, whose locks stand for something. Other programs use the first two too.
namespace lock_bytes {

/// Exclusive for whoever is preparing or making a change, so there is one writer at a time.
constexpr ByteRange writer{fileSizeLimit};
constexpr ByteRange row(RecordNumber record) {
    return {fileSizeLimit - record};
}
/// Those of all the rows of a table that has any.
constexpr ByteRange rows(RecordNumber count) {
    return {fileSizeLimit - count, count};
}
/// Exclusive while the files are half changed; shared for a reader that is catching up with a change.
constexpr ByteRange gate{0x80000000};
/// Exclusive for a TableLock.
constexpr ByteRange table{0x80000001};
/// Shared or exclusive for as long as the table is open.
constexpr ByteRange open{0x80000002};

} // namespace lock_bytes

/// A lock on some bytes of a file that outlives it.
class Hold {
public:
    [[nodiscard]] static std::optional<Hold> tryFor(File& file, ByteRange range, LockMode mode);
    /// Patiently.
    [[nodiscard]] static Hold waitFor(File& file, ByteRange range, LockMode mode);

    Hold(Hold&& other) noexcept : file_(std::exchange(other.file_, nullptr)), range_(other.range_) {}
    Hold& operator=(Hold&& other) noexcept;
    ~Hold();

private:
    Hold(File& file, ByteRange range) : file_(&file), range_(range) {}

    File* file_;
    ByteRange range_;
};

/// Whether another File has any of these bytes exclusively. This one must hold none of them.
bool heldElsewhere(File& file, ByteRange range);

/// Repeats an attempt until it succeeds: for what is held only while a workstation works, never while a clerk thinks.
/// After a minute it gives up, with an Error that names the file.
void patiently(const std::filesystem::path& file, const std::function<bool()>& attempt);

/// Makes an attempt and up to five more, after growing pauses that add up to about half a second.
[[nodiscard]] bool withRetries(const std::function<bool()>& attempt);

} // namespace quorvane::table
