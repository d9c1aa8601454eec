/*
 * Asks for a period and for one of the listings given to the constructor, then lists the deaths of
 * that period anew at each run. The chosen listing supplies the selection, the table to take from
 * the result, and the layout or file name for its delivery.
 */
#include "reports/screens/death_list_screen.h"

#include "reports/heading.h"
#include "reports/screens/delivery.h"
#include "reports/screens/run_buttons.h"
#include "site/site.h"

namespace quorvane::reports {

using namespace forms;

namespace {

QStringList captionsOf(const std::vector<Listing>& listings) {
    QStringList captions;
    for (const Listing& listing : listings)
        captions << listing.caption;
    return captions;
}

} // namespace

// The options take their captions from the member listings_, since the parameter has been moved
// from by then.
DeathListScreen::DeathListScreen(Desk& desk, site::Site& site, const QString& name, std::vector<Listing> listings)
    : Screen(desk, {.name = name, .title = "DEFUNCIONES", .modal = false}), site_(site), listings_(std::move(listings)),
      period_(add<PeriodBoxes>("rangofechas", {"Fecha de Defuncion", Period::yearUpTo(site.today())})),
      options_(add<OptionGroup>("Optiongroup1", {.captions = captionsOf(listings_)})) {
    setContent(column({
        period_,
        panel("Reporte", options_),
        runButtons(*this, [this](Delivery delivery) { run(delivery); }),
    }));
}

void DeathListScreen::run(Delivery delivery) {
    // The captions were added in the order of the listings, so the chosen option is also the
    // listing's index.
    const Listing& listing = listings_[options_.chosen()];
    const Period period = period_.period();
    const DeathLists lists = listDeaths(site_, listing.selection, period);
    if (delivery == Delivery::Spreadsheet)
        exportSpreadsheet(desk(), site_, lists.*listing.table, listing.fileName, listing.caption);
    else
        preview(desk(), site_, reportOf(site_, listing.layout, headingLinesOf(lists, period), lists.*listing.table));
}

} // namespace quorvane::reports
