#pragma once

#include <QStringList>

#include <optional>

namespace quorvane::forms {

class Desk;

// Both pickers are the screen `selector`. Its path box has the cursor and its text selected, so typing a whole path
// and Enter picks it; the list below is for browsing. Esc picks nothing.

/// An existing folder, as a full path ending in "/".
[[nodiscard]] std::optional<QString> pickFolder(Desk& desk, const QString& title, const QString& start);

/// An existing file with one of the extensions (such as "zip"), as a full path.
[[nodiscard]] std::optional<QString> pickFile(Desk& desk, const QString& title, const QString& start,
                                              const QStringList& extensions, const QString& prompt = "Archivo:");

} // namespace quorvane::forms
