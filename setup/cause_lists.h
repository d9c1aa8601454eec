#pragma once

#include "setup/derived_tables.h"

namespace quorvane::setup {

/// The six tables of the folder `cie10`, from the ICD-10 maps, the installed catalog and its table of categories.
std::vector<DerivedTable> causeLists();

} // namespace quorvane::setup
