/*
 * Gives the table code its files where the platform is not Windows: one shared FileSystem opens,
 * renames and measures them, and a File that it opens owns its descriptor until destroyed. Reads
 * and writes name their own offset, so they depend on no file position. Failures reach fail, which
 * turns errno into kinds of Error that callers can tell apart. A lock that cannot be had at once
 * is a plain false, not a wait.
 */
#ifndef _WIN32

#include "table/error.h"
#include "table/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

// The default argument reads errno at each call, so nothing that may change errno should come
// between the failed call and this one.
[[noreturn]] void fail(const fs::path& path, int code = errno) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        throw Error(Error::Kind::Missing, path);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        throw Error(Error::Kind::Full, path, "el disco está lleno");
    case EACCES:
    case EPERM:
    case EROFS:
        throw Error(Error::Kind::Io, path, "no hay permiso");
    default:
        throw Error(Error::Kind::Io, path, "error " + std::to_string(code) + " del sistema");
    }
}

/// Makes a system call, again if a signal interrupted it.
template <typename Call>
auto checked(const fs::path& path, Call call) {
    // Only a negative result is a failure, and only then is errno read. The 0 that pread gives at
    // the end of a file goes back to the caller.
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            fail(path);
    }
}

class PosixFile final : public File {
public:
    PosixFile(fs::path path, int descriptor, bool writable)
        : path_(std::move(path)), descriptor_(descriptor), writable_(writable) {}
    PosixFile(const PosixFile&) = delete;
    ~PosixFile() override { ::close(descriptor_); }

    const fs::path& path() const override { return path_; }
    std::uint64_t size() override { return status().st_size; }

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        std::size_t done = 0;
        // One pread may bring less than was asked, so this goes on until the buffer is full or a
        // call brings 0. For 100 bytes at offset 950 of a 1000-byte file, the calls bring 50 and
        // 0, and the result is 50.
        while (done < into.size()) {
            const auto count =
                checked(path_, [&] { return ::pread(descriptor_, &into[done], into.size() - done, offset + done); });
            if (count == 0)
                break;
            done += count;
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        requireWritable();
        for (std::size_t done = 0; done < bytes.size();)
            done +=
                checked(path_, [&] { return ::pwrite(descriptor_, &bytes[done], bytes.size() - done, offset + done); });
    }

    void resize(std::uint64_t size) override {
        requireWritable();
        checked(path_, [&] { return ::ftruncate(descriptor_, size); });
    }

    void sync() override {
        checked(path_, [&] { return ::fdatasync(descriptor_); });
    }

    bool tryLock(ByteRange range, LockMode mode) override {
        // A file that may only be read cannot be locked for writing; a shared lock still keeps the writers out.
        if (setLock(range, mode == LockMode::Exclusive && writable_ ? F_WRLCK : F_RDLCK))
            return true;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            fail(path_);
        return false;
    }

    void unlock(ByteRange range) noexcept override { setLock(range, F_UNLCK); }

    bool writable() const override { return writable_; }

    // Tells whether the path still leads to the file open here: after a rename over it or its
    // removal, the descriptor stays on the old file. An inode number is unique only within its
    // device, so both are compared.
    bool stillNamed() override {
        struct stat named {};
        const struct stat own = status();
        return ::stat(path_.c_str(), &named) == 0 && named.st_ino == own.st_ino && named.st_dev == own.st_dev;
    }

private:
    struct stat status() const {
        struct stat status {};
        checked(path_, [&] { return ::fstat(descriptor_, &status); });
        return status;
    }

    void requireWritable() const {
        if (!writable_)
            fail(path_, EACCES);
    }

    /// Open-file-description locks: the classic ones would vanish when any other window closed the same table.
    bool setLock(ByteRange range, short type) const {
        // The braces also zero l_pid, which F_OFD_SETLK demands. A length of 0 would reach to the
        // end of the file, however far it grows.
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = static_cast<off_t>(range.start);
        lock.l_len = static_cast<off_t>(range.length);
        return ::fcntl(descriptor_, F_OFD_SETLK, &lock) == 0;
    }

    fs::path path_;
    int descriptor_;
    bool writable_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const fs::path& path, IfMissing ifMissing) override {
        const int create = ifMissing == IfMissing::Create ? O_CREAT : 0;
        if (const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC | create, 0660); descriptor >= 0)
            return std::make_unique<PosixFile>(path, descriptor, true);
        // With Create there is no falling back to a file that can only be read: the refusal is
        // thrown. Without it, a lack of permission leads to a second, read-only open.
        if (create || (errno != EACCES && errno != EROFS && errno != EPERM))
            fail(path);
        return std::make_unique<PosixFile>(
            path, checked(path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }), false);
    }

    void rename(const fs::path& from, const fs::path& to) override {
        checked(to, [&] { return ::rename(from.c_str(), to.c_str()); });
    }

    void remove(const fs::path& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            fail(path);
    }

    void syncDirectory(const fs::path& directory) override {
        const fs::path path = directory.empty() ? "." : directory;
        const int descriptor = checked(path, [&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        // Wanted for its destructor alone, which closes the descriptor whether the sync succeeds
        // or throws.
        const PosixFile closer(path, descriptor, false);
        if (::fsync(descriptor) != 0 && errno != EINVAL) // a network share may have no such thing
            fail(path);
    }

    std::uint64_t available(const fs::path& directory) override {
        struct statvfs disk {};
        checked(directory, [&] { return ::statvfs(directory.c_str(), &disk); });
        // Widened before the product, which could overflow a narrower type: 1000 free blocks of
        // 4096 make 4,096,000 bytes.
        return std::uint64_t{disk.f_bavail} * disk.f_frsize;
    }

    bool sameDisk(const fs::path& one, const fs::path& other) override {
        struct stat first {
        }, second{};
        return ::stat(one.c_str(), &first) != 0 || ::stat(other.c_str(), &second) != 0 || first.st_dev == second.st_dev;
    }
};

} // namespace

FileSystem& systemFiles() {
    static PosixFileSystem files;
    return files;
}

// Acts on the whole process and only on files made later, so it has to run before the first is
// created. A file asked for with 0666 comes out as 0660; under 022 it would be 0644.
void keepFromOtherLogins() {
    // A mask, not a mode given to each file: it reaches what Qt, the standard library and every other library make
    // too, and it lets the group write where the login's own mask (022) would keep the other clerks out.
    ::umask(S_IRWXO);
}

} // namespace quorvane::table

#endif
