#pragma once

#include "setup/derived_tables.h"

namespace quorvane::setup {

/// The rows of the death tabulations: one for every key of the ICD-10 maps and for every category of the catalog.
std::vector<DerivedTable> rowLists();

} // namespace quorvane::setup
