#pragma once

#include "site/tables/declaration.h"
#include "table/batch.h"

#include <QString>

namespace quorvane::setup {

/// Appends the rows of a CSV file whose header names the columns, in any order. A column that neither the code nor a
/// tag uses may be left out. Nothing is cut or replaced to make it fit: the first row that is bad, or that repeats the
/// code of a row before it, is a Refusal that names the file and the line.
void appendCatalogFile(const QString& file, const site::Declaration& schema, table::Batch& rows);

} // namespace quorvane::setup
