/*
 * Sets a flag on a file or folder through ioctl when an object is made and clears it when the
 * object goes.
 */
#include "support/unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quorvane::tests {
namespace {

/// Sets or clears the mark.
bool mark(const std::filesystem::path& file, int which, bool set) {
    // Read-only, because a file that bears the immutable flag could not be opened for writing to
    // clear it again.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    // Reads the present flags first, so that the others are kept.
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = set ? flags | which : flags & ~which;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

} // namespace

DiskMark::DiskMark(std::filesystem::path path, int flag)
    : path_(std::move(path)), flag_(flag), made_(mark(path_, flag_, true)) {}

DiskMark::~DiskMark() {
    // A mark that was never made is not cleared.
    if (made_)
        mark(path_, flag_, false);
}

Unwritable::Unwritable(std::filesystem::path file) : DiskMark(std::move(file), FS_IMMUTABLE_FL) {}

AppendOnly::AppendOnly(std::filesystem::path folder) : DiskMark(std::move(folder), FS_APPEND_FL) {}

} // namespace quorvane::tests
