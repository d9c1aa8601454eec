#pragma once

#include "forms/screen.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::catalogs {

/// Which code table a menu shows, and under which title.
struct CodeTableView {
    QString cnombretabla;
    QString ctitulotabla;
    QString ctitulotabla2;
    int ntamano = 17; ///< of the title lines, in points
};

/// The codes and descriptions of one table, for reading. It opens the table shared: no clerk waits for a reader.
class CodeTableViewer final : public forms::Screen {
public:
    struct Window {
        QString name;
        QString title;
        bool inCodeOrder = false; ///< rather than as stored
    };

    CodeTableViewer(forms::Desk& desk, const site::Site& site, const Window& window, const CodeTableView& view);
};

/// Shows a code table of the death certificate in `frmcontablas`, and returns when the viewer has been closed.
void vertabla(forms::Desk& desk, const site::Site& site, const CodeTableView& view);

} // namespace quorvane::catalogs
