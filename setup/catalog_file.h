#pragma once

#include "table/batch.h"
#include "table/schema.h"

#include <QString>

namespace quorvane::setup {

/// Appends the rows of a CSV file whose header names the columns, in any order. A column that no tag uses may be left
/// out. Nothing is cut or replaced to make it fit: the first bad row is a Refusal that names the file and the line.
void appendCatalogFile(const QString& file, const table::Schema& schema, table::Batch& rows);

} // namespace quorvane::setup
