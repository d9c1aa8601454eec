/*
 * Gives the table code its files on Windows, behind the same FileSystem and File interfaces as on
 * other systems. Opening, renaming and removing go through insist, which tries again for about a
 * second while a name is busy; work on an open file goes through require, which throws at the
 * first failure. Transfers carry their offset in an OVERLAPPED, though the handles are
 * synchronous. Each file remembers the ranges it has locked, so that it can release them before
 * its handle closes.
 */
#ifdef _WIN32

#include "table/error.h"
#include "table/file.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

// Lengths go to the system as a DWORD, and low() would cut 4 GiB down to 0. With this cap of 16
// MiB, a read of 40 MiB is made as 16, 16 and 8.
constexpr std::size_t longestTransfer = 1 << 24;

[[noreturn]] void fail(const fs::path& path, DWORD code = GetLastError()) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        throw Error(Error::Kind::Missing, path);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        throw Error(Error::Kind::Full, path, "el disco está lleno");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        throw Error(Error::Kind::InUse, path);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        throw Error(Error::Kind::Io, path, "no hay permiso");
    default:
        throw Error(Error::Kind::Io, path, "error " + std::to_string(code) + " del sistema");
    }
}

/// A name stays busy for a moment while another workstation, or a virus scanner, is closing its file.
template <typename Call>
void insist(const fs::path& path, Call call) {
    // The call must leave its reason in GetLastError when it returns false. Only the three codes
    // below are worth waiting for; any other throws at once. Fifty attempts have 49 pauses of 20
    // ms between them, so a name that stays busy throws after about a second, as InUse if the last
    // code was a sharing violation.
    for (int attempt = 1; !call(); ++attempt) {
        const DWORD code = GetLastError();
        if (attempt == 50 ||
            (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION && code != ERROR_DELETE_PENDING))
            fail(path, code);
        Sleep(20);
    }
}

/// Null on failure. Sharing is left wide open: who may do what is settled by locks, as on other systems.
Handle openHandle(const fs::path& path, DWORD access, DWORD disposition) {
    const HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null: unchanged, it would
    // pass the null tests of the callers and be handed to CloseHandle.
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, CloseHandle};
}

DWORD low(std::uint64_t number) {
    return static_cast<DWORD>(number);
}

DWORD high(std::uint64_t number) {
    return static_cast<DWORD>(number >> 32);
}

// Splits the offset into the halves that the system takes: 0x100000010 becomes Offset 0x10 and
// OffsetHigh 1.
OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = low(offset);
    position.OffsetHigh = high(offset);
    return position;
}

class Win32File final : public File {
public:
    Win32File(fs::path path, Handle handle, bool writable)
        : path_(std::move(path)), handle_(std::move(handle)), writable_(writable) {}

    /// Closing the handle would end its locks too, but the system may take its time over that.
    ~Win32File() override {
        // This ends because unlock takes the range off the list whether or not the system call
        // succeeds. The range is passed by value, so erasing the element it came from does not
        // disturb it.
        while (!locked_.empty())
            unlock(locked_.back());
    }

    const fs::path& path() const override { return path_; }

    std::uint64_t size() override {
        LARGE_INTEGER size{};
        require(GetFileSizeEx(handle_.get(), &size));
        return size.QuadPart;
    }

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        std::size_t done = 0;
        // The 1 only lets the loop begin; it is overwritten before it could be added to done. At
        // the end of the file ReadFile fails with ERROR_HANDLE_EOF and count stays 0, which ends
        // the loop with a short result instead of an Error.
        for (DWORD count = 1; done < into.size() && count > 0; done += count) {
            OVERLAPPED position = at(offset + done);
            count = 0;
            require(ReadFile(handle_.get(), &into[done], low(std::min(into.size() - done, longestTransfer)), &count,
                             &position) ||
                    GetLastError() == ERROR_HANDLE_EOF);
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        DWORD count = 0;
        for (std::size_t done = 0; done < bytes.size(); done += count) {
            OVERLAPPED position = at(offset + done);
            require(WriteFile(handle_.get(), &bytes[done], low(std::min(bytes.size() - done, longestTransfer)), &count,
                              &position));
        }
    }

    void resize(std::uint64_t size) override {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
        require(SetFileInformationByHandle(handle_.get(), FileEndOfFileInfo, &end, sizeof end));
    }

    void sync() override { require(FlushFileBuffers(handle_.get())); }

    bool tryLock(ByteRange range, LockMode mode) override {
        OVERLAPPED position = at(range.start);
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == LockMode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        const bool locked = LockFileEx(handle_.get(), flags, 0, low(range.length), high(range.length), &position);
        // A lock violation means that another holds the range, and becomes false; any other
        // failure throws.
        require(locked || GetLastError() == ERROR_LOCK_VIOLATION);
        if (locked)
            locked_.push_back(range);
        return locked;
    }

    void unlock(ByteRange range) noexcept override {
        OVERLAPPED position = at(range.start);
        UnlockFileEx(handle_.get(), 0, low(range.length), high(range.length), &position);
        // Ranges are matched by their start alone, so this drops every remembered range that
        // begins there, whatever its length.
        std::erase_if(locked_, [&](const ByteRange& each) { return each.start == range.start; });
    }

    bool writable() const override { return writable_; }

    bool stillNamed() override {
        BY_HANDLE_FILE_INFORMATION own{}, named{};
        require(GetFileInformationByHandle(handle_.get(), &own));
        const Handle other = openHandle(path_, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
        return other && GetFileInformationByHandle(other.get(), &named) && named.nFileIndexLow == own.nFileIndexLow &&
               named.nFileIndexHigh == own.nFileIndexHigh;
    }

private:
    // fail reads GetLastError on its own, so this has to follow the system call directly, with
    // nothing between that could replace the code.
    void require(bool succeeded) const {
        if (!succeeded)
            fail(path_);
    }

    fs::path path_;
    Handle handle_;
    bool writable_;
    std::vector<ByteRange> locked_;
};

class Win32FileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const fs::path& path, IfMissing ifMissing) override {
        const bool create = ifMissing == IfMissing::Create;
        Handle handle(nullptr, CloseHandle);
        bool writable = true;
        insist(path, [&] {
            handle = openHandle(path, GENERIC_READ | GENERIC_WRITE, create ? OPEN_ALWAYS : OPEN_EXISTING);
            writable = handle != nullptr;
            // writable is settled by the first open, before this one fills the handle. If reading
            // is refused too, insist sees the code of this second attempt and may go round again,
            // which sets both variables afresh.
            if (!handle && !create && (GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_WRITE_PROTECT))
                handle = openHandle(path, GENERIC_READ, OPEN_EXISTING);
            return handle != nullptr;
        });
        return std::make_unique<Win32File>(path, std::move(handle), writable);
    }

    void rename(const fs::path& from, const fs::path& to) override {
        insist(to, [&] {
            return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        });
    }

    void remove(const fs::path& path) override {
        insist(path, [&] {
            return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
                   GetLastError() == ERROR_PATH_NOT_FOUND;
        });
    }

    /// Syncing a file takes its name to the disk too, and a rename is written through.
    void syncDirectory(const fs::path&) override {}

    std::uint64_t available(const fs::path& directory) override {
        ULARGE_INTEGER forThisUser{};
        if (!GetDiskFreeSpaceExW(directory.c_str(), &forThisUser, nullptr, nullptr))
            fail(directory, GetLastError());
        return forThisUser.QuadPart;
    }

    bool sameDisk(const fs::path& one, const fs::path& other) override {
        std::array<wchar_t, MAX_PATH + 1> first{}, second{};
        if (!GetVolumePathNameW(one.c_str(), first.data(), static_cast<DWORD>(first.size())) ||
            !GetVolumePathNameW(other.c_str(), second.data(), static_cast<DWORD>(second.size())))
            return true;
        return CompareStringOrdinal(first.data(), -1, second.data(), -1, TRUE) == CSTR_EQUAL;
    }
};

} // namespace

FileSystem& systemFiles() {
    static Win32FileSystem files;
    return files;
}

// Windows has no umask; a file made without a security descriptor, as in openHandle, takes its
// access rights from its folder.
void keepFromOtherLogins() {}

} // namespace quorvane::table

#endif
