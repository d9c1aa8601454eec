#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace quorvane::table {

enum class LockMode { Shared, Exclusive };

struct ByteRange {
    std::uint64_t start = 0;
    std::uint64_t length = 1;
};

/// An open file. All that the engine asks of the operating system passes through this and FileSystem, so a test can
/// fail any write, and another system needs one more source file. Failures throw an Error.
class File {
public:
    virtual ~File() = default;

    virtual const std::filesystem::path& path() const = 0;
    virtual std::uint64_t size() = 0;
    /// Gives the number of bytes read, which falls short only at the end of the file.
    [[nodiscard]] virtual std::size_t read(std::uint64_t offset, std::span<char> into) = 0;
    virtual void write(std::uint64_t offset, std::string_view bytes) = 0;
    virtual void resize(std::uint64_t size) = 0;
    /// Returns when all that was written is on the disk.
    virtual void sync() = 0;

    /// Never waits. A lock belongs to this File: it holds against every other, in this process too, and ends with the
    /// File or the process. The ranges of one File must not overlap, and are unlocked as they were locked.
    [[nodiscard]] virtual bool tryLock(ByteRange range, LockMode mode) = 0;
    virtual void unlock(ByteRange range) noexcept = 0;
    /// False once the file has been removed, or another has taken its name.
    virtual bool stillNamed() = 0;
    /// False for a file that was opened for reading alone, because this process may not write it: each write throws.
    virtual bool writable() const = 0;
};

class FileSystem {
public:
    enum class IfMissing { Fail, Create };

    virtual ~FileSystem() = default;

    /// For reading and writing; a file that may only be read opens too, and refuses each write.
    virtual std::unique_ptr<File> open(const std::filesystem::path& path, IfMissing ifMissing) = 0;
    /// Takes the place of any file named `to`, in one step.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A file that is not there is no failure.
    virtual void remove(const std::filesystem::path& path) = 0;
    /// Returns when the names made, changed and removed in the directory are on the disk.
    virtual void syncDirectory(const std::filesystem::path& directory) = 0;
    /// The bytes that new files in the directory may still take on its disk, as this user may use them.
    virtual std::uint64_t available(const std::filesystem::path& directory) = 0;
    /// Whether new files in the two directories take their room from one disk. Yes, when it cannot tell.
    virtual bool sameDisk(const std::filesystem::path& one, const std::filesystem::path& other) = 0;
};

/// The operating system's own files.
FileSystem& systemFiles();

/// From now on, whatever this process makes, through this interface or any library, is open to its owner and its
/// group alone (folders 0770, files 0660), whatever mask the login has: the data and the accounts are the office's,
/// and a group of clerks is let in through the group of the data directory. Each program calls it first. On Windows,
/// where a new file takes the rights of its folder, it does nothing.
void keepFromOtherLogins();

} // namespace quorvane::table
