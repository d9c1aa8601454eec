#pragma once

#include "output/work_table.h"
#include "table/file.h"

namespace quorvane::output {

/// Writes the work table, of up to 256 columns, as a binary .xls workbook: the column names, then every row. A text is
/// always a text, never a formula. Rows beyond a sheet's 65,536 continue on the next sheet, under the names again.
///
/// The file is replaced whole or not at all; a failure throws `table::Error`.
void writeSpreadsheet(const WorkTable& table, const std::filesystem::path& file,
                      table::FileSystem& files = table::systemFiles());

} // namespace quorvane::output
