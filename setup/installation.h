#pragma once

#include "setup/accounts.h"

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

/// A Refusal when no installation can be made in the directory, told before anyone types a password: it holds an
/// installation already, a server's or a client's, or any file or folder that set-up makes there, in any case, unless
/// set-up's mark says that it made it; it is a file or lies under one; this login cannot write where it would be made,
/// or cannot see what the directory holds; the system would refuse its path or what set-up makes in it; or files can
/// only be added there. A directory yet to be made, where this login can make it, is fine. It changes nothing.
[[nodiscard]] Target requireUsableTarget(const std::filesystem::path& directory);

/// Makes an installation that waits for its first-run configuration. When all of it is in place but RutaDatos, without
/// which the program does not start, it calls `made`, which tells whoever runs set-up what they need of it; then it
/// puts RutaDatos in place and takes its mark out, last. It replaces no file but those of a set-up that was cut off
/// there, and when it throws, or `made` throws, it leaves the directory as it found it, less what a cut-off set-up had
/// made there: nothing of the installation stays, nor the folders that it made for the directory. Cut off at any
/// moment, it leaves its mark, or nothing, or the installation whole.
void install(const Options& options, const std::function<void()>& made = {});

} // namespace quorvane::setup
