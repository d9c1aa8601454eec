#pragma once

#include <QString>

#include <filesystem>

namespace quorvane::output {

/// The file that a clerk means by a typed name. It always ends in `extension`, so that no name can overwrite a table.
/// Where only a folder or nothing was typed it is `defaultName`.
std::filesystem::path fileMeantBy(const QString& typed, const QString& defaultName, const QString& extension);

} // namespace quorvane::output
