#pragma once

#include "output/work_table.h"

#include <filesystem>

namespace quorvane::output {

/// Writes the work table as a binary .xls workbook: the column names, then every row. A text is always a text, never a
/// formula. Rows beyond a sheet's 65,536 continue on the next sheet, under the names again.
///
/// The file is replaced whole or not at all; a failure throws `table::Error`.
void writeSpreadsheet(const WorkTable& table, const std::filesystem::path& file);

} // namespace quorvane::output
