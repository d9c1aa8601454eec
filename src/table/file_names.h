#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace quorvane::table {

/// The path as the disk spells it: each part that is not there is replaced by one that differs only in case, if there
/// is one. So "datos/kutadist.dbf" finds "DATOS/KUTADIST.DBF", and the name of a file yet to be made is left alone.
std::filesystem::path resolveCase(const std::filesystem::path& path);

/// The file beside this one that has the same name and that extension, in any case.
std::filesystem::path companionOf(const std::filesystem::path& file, const char* extension);

/// Whether there is such a file or directory, in any case.
bool existsIgnoringCase(const std::filesystem::path& path);

/// The names in one folder, read once, each found as resolveCase would find it: a name that is missing costs
/// resolveCase a reading of the whole folder, and this none.
class FolderNames {
public:
    explicit FolderNames(std::filesystem::path folder);

    /// The path of the file of that name in any case; nothing when there is none.
    [[nodiscard]] std::optional<std::filesystem::path> find(const std::filesystem::path& name) const;
    /// The path of the file of exactly that name; nothing when there is none.
    [[nodiscard]] std::optional<std::filesystem::path> holds(const std::filesystem::path& name) const;

private:
    std::filesystem::path folder_;
    std::set<std::filesystem::path> exact_;
    std::map<std::string, std::filesystem::path> folded_; ///< by the name in capitals, the first that reads so
};

} // namespace quorvane::table
