#pragma once

#include "forms/box.h"
#include "forms/panels.h"
#include "reports/hierarchy.h"

namespace quorvane::reports {

/// A level group and three drop-down lists, each filled with the members of the one chosen above it.
///
/// What is hidden never filters: a change of level, or of a parent, takes the choice from every list below it.
class PlaceLists : public forms::Panel {
public:
    /// The fourth level, at which no list shows.
    static constexpr int whole = 3;

    struct Options {
        QString caption;
        /// The selector starts at its whole, or at the first level where it offers none.
        Hierarchy hierarchy;
        /// The names of three boxes that show the codes chosen; none for a selector without them.
        QStringList codeBoxes;
    };

    PlaceLists(forms::Screen& owner, const Options& options);

    /// Counted from 0.
    [[nodiscard]] int level() const { return levels_.chosen(); }
    /// As if the clerk had chosen it. In a selector that offers the whole, the first level starts afresh too.
    void setLevel(int level);

    [[nodiscard]] Hierarchy::Choice choice() const;

    /// The list of a level, for a screen that must know when it changes.
    [[nodiscard]] forms::List& list(int level) const { return *lines_.at(level).list; }

private:
    struct Line {
        QLabel* label = nullptr;
        forms::List* list = nullptr;
        forms::Display* code = nullptr;
    };

    [[nodiscard]] bool offersWhole() const { return hierarchy_.levels.size() > whole; }
    void refillFrom(int level);

    Hierarchy hierarchy_;
    forms::OptionGroup& levels_;
    std::vector<Line> lines_;
};

} // namespace quorvane::reports
