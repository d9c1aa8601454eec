#pragma once

#include "setup/accounts.h"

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

/// A Refusal when the directory holds an installation already, a server's or a client's.
void requireNoInstallation(const std::filesystem::path& directory);

/// Makes an installation that waits for its first-run configuration. It replaces no file, and when it throws it
/// leaves the directory as it found it.
void install(const Options& options);

} // namespace quorvane::setup
