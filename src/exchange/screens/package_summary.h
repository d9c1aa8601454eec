#pragma once

#include "forms/box.h"
#include "forms/layout.h"
#include "site/site.h"

namespace quorvane::exchange {

/// What a package says of itself and of its sender, for the clerk to see before the merge.
class PackageSummary {
public:
    PackageSummary(forms::Screen& owner, const site::Site& site, const site::Register& which);

    [[nodiscard]] forms::Item item() const { return item_; }
    void show(const table::RowView& logRow) const;

private:
    using Text = std::function<QString(const table::RowView&)>;

    forms::Item box(const QString& name, int width, Text text);
    forms::Item box(const table::Column& column, int width = 10);
    forms::Item packageBoxes(const site::Register& which);
    forms::Item senderBoxes(const site::Site& site, const site::Register& which);

    forms::Screen& owner_;
    std::vector<std::pair<forms::Display*, Text>> boxes_;
    forms::Item item_;
};

} // namespace quorvane::exchange
