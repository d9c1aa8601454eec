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

/// A Refusal when no installation can be made in the directory, told before anyone types a password: it holds an
/// installation already, a server's or a client's, or any file or folder that set-up makes there, in any case; it is
/// a file or lies under one; or this login cannot write where it would be made. A directory yet to be made, where this
/// login can make it, is fine. It changes nothing.
void requireUsableTarget(const std::filesystem::path& directory);

/// Makes an installation that waits for its first-run configuration, and then calls `made`, which tells whoever runs
/// set-up what they need of it. It replaces no file, and when it throws, or `made` throws, it leaves the directory as
/// it found it: nothing of the installation stays, nor the folders that it made for the directory.
void install(const Options& options, const std::function<void()>& made = {});

} // namespace quorvane::setup
