#pragma once

#include "catalogs/screens/finder.h"
#include "forms/screen.h"

namespace quorvane::catalogs {

/// A catalog to look through, which hands nothing back.
class SearchableViewer final : public forms::Screen {
public:
    struct Window {
        QString name;
        QString title;
        Listing (*listing)();
        bool enterCloses = false; ///< once the cursor has been in the grid, as in a search window
    };

    SearchableViewer(forms::Desk& desk, const site::Site& site, const Window& window);

private:
    Finder finder_;
};

} // namespace quorvane::catalogs
