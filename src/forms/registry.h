#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace quorvane::forms {

class Desk;
class Screen;

/// The screens by their established names, so that the menus can open them without knowing them.
class Registry {
public:
    using Maker = std::function<std::unique_ptr<Screen>(Desk&)>;

    void add(const QString& name, Maker maker) { makers_.emplace(name, std::move(maker)); }

    /// Adds a screen built as `Kind(desk, site, arguments...)`. The arguments are copied.
    template <class Kind, class Site, class... Arguments>
    void add(const QString& name, Site& site, Arguments... arguments) {
        add(name, [&site, arguments...](Desk& desk) { return std::make_unique<Kind>(desk, site, arguments...); });
    }

    /// Opens the screen, or brings it to the top if it is open. One whose constructor throws does not open.
    void open(Desk& desk, const QString& name) const;

private:
    std::map<QString, Maker> makers_;
};

} // namespace quorvane::forms
