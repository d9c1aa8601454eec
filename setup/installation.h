#pragma once

#include "setup/accounts.h"
#include "setup/mark.h"

#include <functional>

namespace quorvane::setup {

struct Options {
    std::filesystem::path directory;
    /// An office's own rows, as TABLE.csv; empty for the starter rows alone.
    std::filesystem::path catalogs;
    /// Besides ADMIN, each with its own password.
    std::vector<Account> accounts;
    /// ADMIN's.
    QString password;
};

enum class Target {
    /// A directory yet to be made, or one that holds nothing of set-up's.
    Fresh,
    /// One where a set-up was cut off, by its mark: what that set-up made there is taken out, and made again.
    CutOff,
};

class TargetHold;

/// A Refusal when no installation can be made in the directory, told before anyone types a password: another set-up is
/// at work there; it holds an installation already, a server's or a client's, or any file or folder that set-up makes
/// there, in any case, unless set-up's mark says that it made it; it is a file or lies under one; this login cannot
/// write where it would be made, or cannot see what the directory or the folder it would be made in holds; the system
/// would refuse its path or what set-up makes in it; or files can only be added there. A directory yet to be made,
/// where this login can make it, is fine. It changes nothing. Once `held` by this set-up, the mark is its own.
[[nodiscard]] Target requireUsableTarget(const std::filesystem::path& directory, const TargetHold* held = nullptr);

/// The directory, held by this set-up alone from before it asks for any password until it ends, by a lock on its mark
/// that the system frees when the process dies. Another set-up on the same directory finds the mark there, in the same
/// file, whether it comes before this one made anything or finds a cut-off set-up's work, and is refused.
class TargetHold {
public:
    /// Makes the directory and the folders above it, as needed, and an empty mark in it, and locks the mark. A Refusal
    /// when another set-up holds it; then nothing of this one's is taken out again, since the other is at work there.
    explicit TargetHold(const std::filesystem::path& directory);
    TargetHold(const TargetHold&) = delete;
    TargetHold& operator=(const TargetHold&) = delete;
    /// Unless the installation was made, or install() has taken out what it made: the mark, while it still says that
    /// nothing was made under it, and the folders made for the directory, from the innermost out.
    ~TargetHold();

    const std::filesystem::path& directory() const { return directory_; }
    /// The outermost folder that was made for the directory; empty when the directory was there.
    const std::filesystem::path& outermost() const { return outermost_; }
    mark::Hold& mark() { return *mark_; }
    const mark::Hold& mark() const { return *mark_; }
    /// Said by install() once nothing of this set-up's is left to take out.
    void done() { done_ = true; }

private:
    std::filesystem::path directory_, outermost_;
    std::unique_ptr<mark::Hold> mark_;
    bool done_ = false;
};

/// Makes an installation that waits for its first-run configuration. When all of it is in place but RutaDatos, without
/// which the program does not start, it calls `made`, which tells whoever runs set-up what they need of it; then it
/// puts RutaDatos in place and takes its mark out, last. It replaces no file but those of a set-up that was cut off
/// there, and when it throws, or `made` throws, it leaves the directory as it found it, less what a cut-off set-up had
/// made there: nothing of the installation stays, nor the folders that it made for the directory. Cut off at any
/// moment, it leaves its mark, or nothing, or the installation whole. The directory is `held` from before the
/// passwords.
void install(const Options& options, TargetHold& held, const std::function<void()>& made = {});
/// Holds the directory first.
void install(const Options& options, const std::function<void()>& made = {});

} // namespace quorvane::setup
