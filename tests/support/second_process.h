#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quorvane::tests {

/// Gives what `work` says in a second process, once `prepare` has made that process what the test needs, such as a
/// mount of its own. Nothing when `prepare` fails there, or the process ends badly.
std::optional<std::string> saidInSecondProcess(const std::function<bool()>& prepare,
                                               const std::function<std::string()>& work);

/// In a second process: gives it mounts of its own, which no other process sees and which end with it. As root or,
/// where the system lets users, as the same user in a namespace of its own.
bool mountsOfItsOwn();

/// In a process that has mounts of its own: mounts the file or directory upon itself, read-only, as a share can be.
/// As root no permission bit stops a write, so nothing less tells whether a file is really tried.
bool mountedReadOnly(const std::filesystem::path& path);

} // namespace quorvane::tests
