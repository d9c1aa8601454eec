#pragma once

#include "output/report.h"
#include "reports/tabulations/death_lists.h"

namespace quorvane::reports {

/// One option of a list screen: which list it hands on, and under which names.
struct Listing {
    /// Of the option, and of the message that announces its spreadsheet.
    QString caption;
    Selection selection = Selection::Notifiable;
    output::WorkTable DeathLists::*table = nullptr;
    QString fileName;
    output::Layout layout;
};

/// The options of `frmpedirfechas`: the count of each notifiable disease, and the deaths one by one.
std::vector<Listing> surveillanceListings();
/// The one option of `frmpedirfechas2`.
std::vector<Listing> maternalListings();

/// What every page says of the run: the period and the number of deaths listed.
QStringList headingLinesOf(const DeathLists& lists, const Period& period);

} // namespace quorvane::reports
