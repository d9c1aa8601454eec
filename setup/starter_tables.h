#pragma once

#include <filesystem>

namespace quorvane::setup {

/// Creates every table of a data directory, with its tags and its first rows. A table takes them from NAME.csv in
/// `catalogs` (which may be empty, for none), else from the starter file of that name, else from other tables.
void createTables(const std::filesystem::path& directory, const std::filesystem::path& catalogs);

} // namespace quorvane::setup
