#pragma once

#include "reports/crosstabs/variable.h"
#include "reports/hierarchy.h"
#include "reports/place_filter.h"
#include "site/register.h"

namespace quorvane::reports {

/// One of the places that a record names.
struct RecordPlace {
    /// Which of the four place selectors filters by it.
    int selector = 0;
    QString caption;
    PlaceColumns fields;
    /// The order of its selector's list of departments.
    TopOrder departments = TopOrder::ByCode;
};

/// All that sets one report generator apart from the others.
struct Generator {
    const char* screenName = nullptr;
    const site::Register* records = nullptr;
    /// What is counted, for the title of a printed page.
    QString subject;
    QString dateCaption;
    QString layoutPrefix;
    std::vector<Variable> variables;
    int initialRows = 0;
    int initialColumns = 0;
    std::vector<RecordPlace> places;
    /// Whether the basic cause can restrict the count.
    bool byCause = false;

    /// The deaths generators refuse one variable on both sides, write their totals unpadded, and end with the row of
    /// those not recorded.
    bool ofDeaths() const { return *records == site::deaths; }
    /// Throws `std::out_of_range` for a number that the generator does not offer.
    const Variable& variable(int number) const;
    const RecordPlace* place(int selector) const;
};

Generator birthsGenerator();
Generator deathsGenerator();
/// The deaths generator with the ICD-10 classes and the 6/67 list.
Generator causesGenerator();

} // namespace quorvane::reports
