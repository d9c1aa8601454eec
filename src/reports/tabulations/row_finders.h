#pragma once

#include "reports/place_filter.h"
#include "reports/tabulations/district_rows.h"
#include "reports/tabulations/row_lists.h"

#include <map>
#include <unordered_map>

namespace quorvane::reports {

/// The rows of a tabulation while it is being counted, and the way from a death to its own.
class RowFinder {
public:
    struct Line {
        output::Row labels;
        std::vector<qint64> counts;
        /// The run's deaths that fell in this row, whether or not the form has a column for each of them.
        qint64 deaths = 0;
    };
    /// By row key. Rows of one key keep the order of the row list, and the first of them takes the deaths.
    using Lines = std::multimap<std::string, Line, std::less<>>;

    RowFinder(const RowFinder&) = delete;
    virtual ~RowFinder() = default;

    /// Null when the death is counted nowhere.
    virtual Line* find(const table::RowView& death) = 0;

    /// The columns of a line's labels.
    const Columns& labelColumns() const { return labelColumns_; }
    const Lines& lines() const { return lines_; }

protected:
    RowFinder(Columns labelColumns, std::size_t counts) : labelColumns_(std::move(labelColumns)), counts_(counts) {}

    Line* lineOf(std::string_view key);
    Line* add(std::string_view key, output::Row labels);

private:
    Columns labelColumns_;
    std::size_t counts_;
    Lines lines_;
};

/// Has every row of a row list from the start, and finds a death's by its basic cause.
class CauseRowFinder final : public RowFinder {
public:
    CauseRowFinder(const site::Site& site, RowList list, std::size_t counts);
    Line* find(const table::RowView& death) override;

private:
    Line* seek(std::string_view cause, std::string_view sex);

    RowList list_;
    /// By the bytes of cause and sex. A register repeats few causes, so each goes through its map only once.
    std::unordered_map<std::uint64_t, Line*> found_;
};

/// Makes a row for each district as it meets the district's first death.
class DistrictRowFinder final : public RowFinder {
public:
    DistrictRowFinder(const site::Site& site, const PlaceColumns& basis, Naming naming, std::size_t counts);
    Line* find(const table::RowView& death) override;

private:
    catalogs::Places places_;
    PlaceColumns basis_;
    Naming naming_;
};

} // namespace quorvane::reports
