#pragma once

#include "reports/hierarchy.h"
#include "reports/period.h"
#include "reports/place_filter.h"

#include <span>

namespace quorvane::reports {

/// The eleven tabulations, numbered as the options of the tabulation screen.
enum class Tabulation {
    List667 = 1,
    Chapters,
    ExternalCauses,
    Injuries,
    SitesOfOccurrence,
    MaternalByCertification,
    Months,
    Districts,
    MaternalByDiagnosis,
    Groups,
    Categories,
};

/// The same tabulation comes in several forms, which differ in their columns and in the deaths that they leave out.
enum class Form {
    Full,
    /// Without the columns for an unstated age or sex, and mostly without those deaths.
    Reduced,
    /// As the health offices have it: every district, and the unstated columns ahead of all other counts.
    ByOffice,
    /// As the per-district screens have it: every district, over a range of dates.
    PerDistrict,
};

/// One of the places that a death record holds.
struct Basis {
    PlaceColumns columns;
    /// What a heading calls the place chosen.
    QString subject;
    /// What it says when the rows are this place's districts.
    QString title;
};

/// What tells one tabulation screen from the others.
struct Variant {
    QString name;
    QString caption;
    bool closeBox = false;

    /// The place by which the selector filters, and the place whose districts make the rows.
    Basis filteredBy;
    Basis groupedBy;
    TopOrder topOrder = TopOrder::ByCode;

    /// The options in their order, and those of them that are not shown.
    std::vector<Tabulation> options;
    std::vector<Tabulation> hidden;

    Form previewed = Form::Full;
    Form exported = Form::Reduced;

    /// Whether the selector offers DISAs, networks and micro-networks in place of the geography.
    bool byOffice() const { return previewed == Form::ByOffice; }
    bool perDistrict() const { return previewed == Form::PerDistrict; }
    /// Whether this tabulation takes a calendar year in place of the range of dates.
    bool takesYear(Tabulation tabulation) const { return tabulation == Tabulation::Months && !perDistrict(); }
};

std::span<const Variant> variants();

/// The text of its option.
QString captionOf(Tabulation tabulation);

} // namespace quorvane::reports
