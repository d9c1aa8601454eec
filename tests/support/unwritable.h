#pragma once

#include <filesystem>

namespace quorvane::tests {

/// While it lives, the file can be neither written nor removed, by root too: the system refuses to open it for writing,
/// as it does a file that another login owns. False where the disk keeps no such mark, or the test is not root.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path file);
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable();

    explicit operator bool() const { return made_; }

private:
    std::filesystem::path file_;
    bool made_ = false;
};

/// While it lives, names can be added to the folder and none renamed or removed, by root too (chattr +a). False where
/// the disk keeps no such mark, or the test is not root.
class AppendOnly {
public:
    explicit AppendOnly(std::filesystem::path folder);
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;
    ~AppendOnly();

    explicit operator bool() const { return made_; }

private:
    std::filesystem::path folder_;
    bool made_ = false;
};

} // namespace quorvane::tests
