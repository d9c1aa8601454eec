#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace quorvane::shell {

struct MenuEntry;

/// The entries of a menu bar or of a pull-down.
using Menu = std::vector<MenuEntry>;

struct Separator {};

struct OpenScreen {
    QString name;
};

/// `vertabla`: shows a code table under one or two title lines.
struct ShowTable {
    QString table;
    QString title;
    QString question;
};

/// `salirsistema`: asks, and ends the program.
struct Exit {
    QString boxTitle;
    bool yesByDefault;
};

struct MenuEntry {
    QString prompt; ///< "&" marks the access key.
    std::variant<Separator, OpenScreen, ShowTable, Exit, Menu> action;
};

/// The menu bar of a profile; empty for a code that has none.
[[nodiscard]] Menu menuOf(const QString& profile);

} // namespace quorvane::shell
