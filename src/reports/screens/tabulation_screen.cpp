/*
 * Lets the clerk set a period or a year, a place and a tabulation, then has tabulate() produce the
 * result and sends it to a spreadsheet or a preview. The Variant decides the preset period, the
 * kind of place selector, the options and which of them are hidden. The index chosen in the
 * options is also the index into variant_.options, with -1 for none, so it is checked before each
 * use.
 */
#include "reports/screens/tabulation_screen.h"

#include "reports/heading.h"
#include "reports/screens/delivery.h"
#include "reports/screens/run_buttons.h"
#include "reports/screens/year_box.h"
#include "reports/tabulations/tabulate.h"
#include "site/site.h"

namespace quorvane::reports {

using namespace forms;

namespace {

// If the year up to today begins in 2023, a variant by office starts with the calendar year 2023
// instead.
Period presetPeriod(const Variant& variant, QDate today) {
    const Period lastYear = Period::yearUpTo(today);
    return variant.byOffice() ? Period::calendarYear(lastYear.first().year()) : lastYear;
}

PlaceLists::Options selectorOf(const site::Site& site, const Variant& variant) {
    if (!variant.byOffice())
        return {.caption = variant.filteredBy.subject, .hierarchy = geography(site, variant.topOrder)};
    // With only three levels PlaceLists offers no whole and starts at the first level. Of
    // healthOrganisation() only the lookup of members is used.
    return {.caption = variant.filteredBy.subject,
            .hierarchy = {.levels = {"Disa", "Red", "Microred"},
                          .labels = {"Disa", "Red", "MicroRed"},
                          .membersUnder = healthOrganisation(site, variant.topOrder).membersUnder},
            .codeBoxes = {"txtcdisa", "txtcred", "txtmred"}};
}

QStringList captionsOf(const Variant& variant) {
    QStringList captions;
    for (const Tabulation tabulation : variant.options)
        captions << captionOf(tabulation);
    return captions;
}

} // namespace

// The base class reads variant before variant_ takes it over by move; the initializers after that
// must use variant_.
TabulationScreen::TabulationScreen(Desk& desk, site::Site& site, Variant variant)
    : Screen(desk, {.name = variant.name, .title = variant.caption, .modal = false, .closeBox = variant.closeBox}),
      site_(site), variant_(std::move(variant)),
      period_(add<PeriodBoxes>("rangofechas", {"Fecha de Defuncion", presetPeriod(variant_, site.today())})),
      yearPanel_(add<Panel>("CntAno", {.caption = "Fecha de Defuncion"})),
      year_(add<Spinner>("SpnAno", yearsSince(2000, site.today()))),
      place_(add<PlaceLists>("Cont1", selectorOf(site, variant_))),
      options_(add<OptionGroup>("OptGeneral", {.captions = captionsOf(variant_)})) {
    setContent(column({
        period_,
        yearPanel_.with(row({"Año", year_})),
        place_,
        panel("Reporte", options_),
        runButtons(*this, [this](Delivery delivery) { run(delivery); }),
    }));
    // The number of a tabulation less one is taken as its index, so number 3 hides option 2. This
    // relies on the options being listed in number order from 1.
    for (const Tabulation hidden : variant_.hidden)
        options_.option(static_cast<int>(hidden) - 1).hide();
    // With nothing chosen, run() does nothing until the clerk picks a tabulation.
    if (variant_.perDistrict())
        options_.choose(-1);
    options_.onChanged([this] { showPeriodOfOption(); });
    showPeriodOfOption();
}

void TabulationScreen::showPeriodOfOption() {
    const bool takesYear = options_.chosen() >= 0 && variant_.takesYear(variant_.options[options_.chosen()]);
    period_.setHidden(takesYear);
    yearPanel_.setHidden(!takesYear);
}

void TabulationScreen::run(Delivery delivery) {
    if (options_.chosen() < 0)
        return;
    // Period and year are both passed, the hidden one with whatever it holds.
    Tabulated result = tabulate(site_, {.variant = variant_,
                                        .tabulation = variant_.options[options_.chosen()],
                                        .delivery = delivery,
                                        .place = place_.choice(),
                                        .period = period_.period(),
                                        .year = year_.value()});
    // The text doubles as a flag: when it is filled, it is shown and neither output is made.
    if (!result.nothingFound.isEmpty())
        tell("Defunciones-->Reportes", result.nothingFound, Icon::None);
    else if (delivery == Delivery::Spreadsheet)
        exportSpreadsheet(desk(), site_, result.table, result.fileName, "Sistema de Defunciones");
    else
        preview(desk(), site_, reportOf(site_, result.layout, result.headingLines, std::move(result.table)));
}

} // namespace quorvane::reports
