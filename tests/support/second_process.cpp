/*
 * Runs work in a forked child and brings back the text it returns, so that whatever the child does
 * to its memory or its mounts leaves the test process as it was. The two mount helpers suit the
 * prepare step, the first before the second.
 */
#include "support/second_process.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace quorvane::tests {

std::optional<std::string> saidInSecondProcess(const std::function<bool()>& prepare,
                                               const std::function<std::string()>& work) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        if (!prepare())
            _exit(EXIT_FAILURE);
        const std::string said = work();
        // _exit skips the exit handlers and the buffers that the child has inherited from the test
        // program.
        _exit(write(pipe[1], said.data(), said.size()) == std::ssize(said) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent holds a writing end, read() would never report the end.
    close(pipe[1]);
    std::string said;
    std::array<char, 256> block{};
    // Reads to the end before waiting, as a child with more to say than the pipe holds would block
    // for ever.
    for (ssize_t length = 0; (length = read(pipe[0], block.data(), block.size())) > 0;)
        said.append(block.data(), length);
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? std::optional(said) : std::nullopt;
}

bool mountsOfItsOwn() {
    // Asked before unshare, because in a new user namespace the id has no mapping yet.
    const uid_t user = geteuid();
    if (unshare(CLONE_NEWNS | (user == 0 ? 0 : CLONE_NEWUSER)) != 0)
        return false;
    if (user != 0) // so that its files stay the user's own
        std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
    // Private mounts do not spread back to the rest of the system.
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Takes two calls, because Linux ignores the read-only flag while it makes a bind mount.
bool mountedReadOnly(const std::filesystem::path& path) {
    return mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

} // namespace quorvane::tests
