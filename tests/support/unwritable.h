#pragma once

#include <filesystem>

namespace quorvane::tests {

/// While it lives, a file or folder bears a mark of the disk's own that stops root as no permission bit does. False
/// where the disk keeps no such mark, or the test is not root.
class DiskMark {
public:
    DiskMark(const DiskMark&) = delete;
    DiskMark& operator=(const DiskMark&) = delete;
    ~DiskMark();

    explicit operator bool() const { return made_; }

protected:
    /// `flag` is one of the marks that chattr sets.
    DiskMark(std::filesystem::path path, int flag);

private:
    std::filesystem::path path_;
    int flag_;
    bool made_ = false;
};

/// The file can be neither written nor removed, by root too: the system refuses to open it for writing, as it does a
/// file that another login owns (chattr +i).
class Unwritable : public DiskMark {
public:
    explicit Unwritable(std::filesystem::path file);
};

/// Names can be added to the folder and none renamed or removed, by root too (chattr +a).
class AppendOnly : public DiskMark {
public:
    explicit AppendOnly(std::filesystem::path folder);
};

} // namespace quorvane::tests
