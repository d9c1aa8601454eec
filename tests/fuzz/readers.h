#pragma once

#include "tests/table/support/file_contents.h"

namespace quorvane::fuzz {

/// A small sound table, one of whose files is swapped for any bytes at all.
class Readers {
public:
    Readers();

    /// The sound file of that extension: ".dbf", ".fpt" or ".cdx".
    const std::string& soundFile(const std::string& extension) const;
    /// Reads the table every way and then writes to it. An Error is a fair answer, and is swallowed; a crash, a hang,
    /// any other exception or a row that is confirmed and then not there is a finding.
    void tryFile(const std::string& extension, std::string_view bytes) const;

private:
    table::TemporaryDirectory directory_;
    table::Snapshot sound_;
};

} // namespace quorvane::fuzz
