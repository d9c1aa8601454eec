/*
 * Finds files whose names on disk differ from the wanted ones in nothing but case. resolveCase
 * settles a path from the top down and reads a directory just when a part is not there as spelled;
 * companionOf and existsIgnoringCase rest on it. FolderNames reads one folder at construction and
 * then answers from memory, first by exact name and then by the name in capitals.
 */
#include "table/file_names.h"

#include "table/encoding.h"

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

bool present(const fs::path& path) {
    // This overload reports through the code instead of throwing, so a path that cannot be
    // examined counts as missing.
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

std::string stored(const fs::path& name) {
    const std::u8string utf8 = name.u8string();
    return fromUtf8(std::string(utf8.begin(), utf8.end()));
}

/// Characters beyond the code page all fold to '?', so a name that has any matches only itself.
bool sameName(const fs::path& a, const fs::path& b) {
    const std::string name = stored(a);
    return name.find('?') == std::string::npos && equalIgnoringCase(name, stored(b));
}

/// Nothing for a name that matches only itself.
std::optional<std::string> folded(const fs::path& name) {
    const std::string upper = toUpper(stored(name));
    return upper.find('?') == std::string::npos ? std::optional(upper) : std::nullopt;
}

} // namespace

fs::path resolveCase(const fs::path& path) {
    // The recursion ends here at the latest with an empty path or a root, neither of which has a
    // relative part.
    if (!path.has_relative_path() || present(path))
        return path;
    // The parents come first, so that the name is looked for in a directory spelled as on disk:
    // for a/b/c.dbf, a, then a/b, then the file.
    const fs::path directory = resolveCase(path.parent_path());
    const fs::path name = path.filename();
    std::error_code failure;
    // A directory that cannot be opened gives the end iterator, so the loop is skipped and the
    // name stays as asked.
    if (!present(directory / name))
        for (fs::directory_iterator entry(directory.empty() ? "." : directory, failure), end; entry != end;
             entry.increment(failure))
            if (sameName(name, entry->path().filename()))
                return directory / entry->path().filename();
    return directory / name;
}

fs::path companionOf(const fs::path& file, const char* extension) {
    return resolveCase(fs::path(file).replace_extension(extension));
}

bool existsIgnoringCase(const fs::path& path) {
    return present(resolveCase(path));
}

FolderNames::FolderNames(fs::path folder) : folder_(std::move(folder)) {
    std::error_code failure;
    for (fs::directory_iterator entry(folder_.empty() ? "." : folder_, failure), end; entry != end;
         entry.increment(failure)) {
        const fs::path name = entry->path().filename();
        exact_.insert(name);
        if (const auto upper = folded(name))
            folded_.try_emplace(*upper, name);
    }
}

std::optional<fs::path> FolderNames::holds(const fs::path& name) const {
    return exact_.contains(name) ? std::optional(folder_ / name) : std::nullopt;
}

std::optional<fs::path> FolderNames::find(const fs::path& name) const {
    // The exact spelling wins when the folder holds several names that differ only in case.
    if (auto exact = holds(name))
        return exact;
    const auto upper = folded(name);
    const auto found = upper ? folded_.find(*upper) : folded_.end();
    return found == folded_.end() ? std::nullopt : std::optional(folder_ / found->second);
}

} // namespace quorvane::table
