#pragma once

#include "tests/table/support/file_contents.h"

#include <vector>

namespace quorvane::fuzz {

/// The reception's way from a file of any bytes at all to the register.
class PackageReader {
public:
    PackageReader();

    /// A sound package, its data table and its log table.
    const std::vector<std::string>& soundFiles() const { return sound_; }

    /// Bytes that begin as an archive does are taken as the package. Others are packed soundly, since no mutation
    /// would get past the checksums: a few as its log table, more as its data table. A refusal is a fair answer; a
    /// crash, a hang, a stray file or a package that is accepted and then cannot be read is a finding. True when
    /// it was accepted.
    bool tryFile(std::string_view bytes) const;

private:
    std::string pack(std::string_view data, std::string_view log) const;
    bool tryArchive(std::string_view bytes) const;

    table::TemporaryDirectory directory_;
    std::vector<std::string> sound_;
};

} // namespace quorvane::fuzz
