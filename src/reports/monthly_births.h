#pragma once

#include "output/report.h"

namespace quorvane::site {
class Site;
}

namespace quorvane::reports {

enum class BirthsBy { Facility, BirthDistrict, RegistrationDistrict };

/// The births of one year by month, in one row for each facility or district met.
struct MonthlyBirths {
    /// Its table is `tempdist`, in the order of the codes.
    output::Report report;
    /// Without its extension.
    QString spreadsheetName;
};

/// Counts while clerks go on keying, and leaves `tempdist` in the data directory. Failures throw `table::Error`.
MonthlyBirths countMonthlyBirths(const site::Site& site, BirthsBy by, int year);

} // namespace quorvane::reports
