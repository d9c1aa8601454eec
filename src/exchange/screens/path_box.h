#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/layout.h"
#include "site/site.h"

namespace quorvane::exchange {

/// A path that only its picker can change. Cancelling the picker empties it.
class PathBox {
public:
    enum class Picks { Destination, Archive };

    struct Options {
        Picks picks;
        QString tip;
        QString buttonTip;
    };

    /// A destination starts as the data directory, and an archive as none.
    PathBox(forms::Screen& owner, const site::Site& site, const Options& options);

    /// The box with its button.
    [[nodiscard]] forms::Item item() const { return forms::row({forms::grow(box_), button_}); }
    [[nodiscard]] forms::Button& button() const { return button_; }

    [[nodiscard]] QString text() const { return box_.text().trimmed(); }
    [[nodiscard]] std::filesystem::path path() const { return text::toPath(text()); }

    /// False, after telling the clerk so, when there is no destination.
    [[nodiscard]] bool hasDestination() const;

private:
    void pick(Picks picks);

    forms::Screen& owner_;
    QString dataDirectory_;
    forms::Display& box_;
    forms::Button& button_;
};

} // namespace quorvane::exchange
