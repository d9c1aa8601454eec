#pragma once

#include <filesystem>

namespace quorvane::setup {

/// A Refusal when the system would refuse the directory's path, or the paths of what set-up makes in it, however
/// the folders stand: the whole path, with `deepest` (the longest path that set-up makes inside) and `more` characters
/// after it, longer than the system takes, which names that deepest path; a name in it longer than a folder takes; a
/// path that the first start could not keep in RutaDatos; or the directory itself, or the folder in which it would be
/// made, a folder where files can only be added (chattr +a), since set-up renames what it makes there and takes it out
/// again when it fails. It changes nothing.
void requireUsablePath(const std::filesystem::path& directory, const std::filesystem::path& deepest, std::size_t more);

} // namespace quorvane::setup
