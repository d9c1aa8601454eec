#pragma once

#include "output/work_table.h"

#include <filesystem>

namespace quorvane::tests {

using Sheet = std::vector<output::Row>;

/// The cells of a workbook as xlrd, a reader that owes nothing to our writer, finds them. Throws when it refuses the
/// file or has anything to say about it.
std::vector<Sheet> readSpreadsheet(const std::filesystem::path& file);

/// The one sheet that an export of this work table must hold.
Sheet sheetOf(const output::WorkTable& table);

} // namespace quorvane::tests
