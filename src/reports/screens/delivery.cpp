/*
 * Passes finished reports and tables on to the output code, with the site's data directory as
 * their place.
 */
#include "reports/screens/delivery.h"

#include "forms/message.h"
#include "output/screens/preview.h"
#include "output/spreadsheet.h"
#include "site/site.h"

namespace quorvane::reports {

void preview(forms::Desk& desk, const site::Site& site, const output::Report& report) {
    output::preview(desk, report, site.crutadata());
}

void exportSpreadsheet(forms::Desk& desk, const site::Site& site, const output::WorkTable& table, const QString& name,
                       const QString& title) {
    // The extension is appended to the name as text, so a name "a.b" becomes "a.b.XLS" and keeps
    // its own dot.
    const std::filesystem::path file = site.crutadata() / text::toPath(name + ".XLS");
    output::writeSpreadsheet(table, file, site.files());
    forms::tellDone(desk, title, "Se ha Exportado al archivo excel: " + text::fromPath(file));
}

} // namespace quorvane::reports
