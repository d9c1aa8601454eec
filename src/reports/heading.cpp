/*
 * Completes a layout into a report by adding the office's name, today's date and the note on what
 * is counted.
 */
#include "reports/heading.h"

#include "reports/counted.h"
#include "site/site.h"

namespace quorvane::reports {

output::Report reportOf(const site::Site& site, output::Layout layout, QStringList lines, output::WorkTable table) {
    const site::Identity& office = site.identity();
    const QString network = office.glo_cnombrered.isEmpty() ? "" : " · " + office.glo_cnombrered;
    // Trimming drops the joining space when the layout has no note of its own.
    layout.note = (layout.note + " " + countedNote).trimmed();
    return {std::move(layout), {office.glo_cnombredisa + network, std::move(lines), site.today()}, std::move(table)};
}

} // namespace quorvane::reports
