#include "table/file_names.h"

#include "table/encoding.h"

namespace quorvane::table {
namespace fs = std::filesystem;
namespace {

bool present(const fs::path& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

/// Characters beyond the code page all fold to '?', so a name that has any matches only itself.
bool sameName(const fs::path& a, const fs::path& b) {
    const auto stored = [](const std::u8string& name) { return fromUtf8(std::string(name.begin(), name.end())); };
    const std::string name = stored(a.u8string());
    return name.find('?') == std::string::npos && equalIgnoringCase(name, stored(b.u8string()));
}

} // namespace

fs::path resolveCase(const fs::path& path) {
    if (!path.has_relative_path() || present(path))
        return path;
    const fs::path directory = resolveCase(path.parent_path());
    const fs::path name = path.filename();
    std::error_code failure;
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

} // namespace quorvane::table
