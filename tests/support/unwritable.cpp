#include "support/unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quorvane::tests {
namespace {

/// Sets or clears the immutable mark, which stops root as no permission bit does.
bool mark(const std::filesystem::path& file, bool immutable) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

} // namespace

Unwritable::Unwritable(std::filesystem::path file) : file_(std::move(file)), made_(mark(file_, true)) {}

Unwritable::~Unwritable() {
    if (made_)
        mark(file_, false);
}

} // namespace quorvane::tests
