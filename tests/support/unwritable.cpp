#include "support/unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quorvane::tests {
namespace {

/// Sets or clears the mark, which stops root as no permission bit does.
bool mark(const std::filesystem::path& file, int which, bool set) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = set ? flags | which : flags & ~which;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

} // namespace

Unwritable::Unwritable(std::filesystem::path file)
    : file_(std::move(file)), made_(mark(file_, FS_IMMUTABLE_FL, true)) {}

Unwritable::~Unwritable() {
    if (made_)
        mark(file_, FS_IMMUTABLE_FL, false);
}

AppendOnly::AppendOnly(std::filesystem::path folder)
    : folder_(std::move(folder)), made_(mark(folder_, FS_APPEND_FL, true)) {}

AppendOnly::~AppendOnly() {
    if (made_)
        mark(folder_, FS_APPEND_FL, false);
}

} // namespace quorvane::tests
