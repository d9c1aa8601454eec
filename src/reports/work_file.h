#pragma once

#include "output/work_table.h"

#include <QStringList>

#include <filesystem>

namespace quorvane::reports {

/// The table under which a run leaves its work table in the data directory.
struct WorkFile {
    std::string name;
    /// Its one tag, on these text columns joined; none when empty.
    std::string tag;
    QStringList key;
};

/// Replaces the file whole. A count too wide for its column, or a failed write, throws `table::Error`.
///
/// No run reads the file back, so one that another workstation is holding at that moment is left to that workstation.
void leaveBehind(const output::WorkTable& work, const WorkFile& file, const std::filesystem::path& directory);

} // namespace quorvane::reports
