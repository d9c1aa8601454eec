#pragma once

#include <filesystem>

namespace quorvane::table {

/// The path as the disk spells it: each part that is not there is replaced by one that differs only in case, if there
/// is one. So "datos/kutadist.dbf" finds "DATOS/KUTADIST.DBF", and the name of a file yet to be made is left alone.
std::filesystem::path resolveCase(const std::filesystem::path& path);

/// The file beside this one that has the same name and that extension, in any case.
std::filesystem::path companionOf(const std::filesystem::path& file, const char* extension);

/// Whether there is such a file or directory, in any case.
bool existsIgnoringCase(const std::filesystem::path& path);

} // namespace quorvane::table
